#include "data/publication/Publisher.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr QChar cSeparateur(0x1F);

// A number's decimal digits, written at the end of AChiffres: no temporary text.
QStringView Decimal(uint32_t ANombre, char16_t (&AChiffres)[10]) {
    qsizetype n = 0;
    do {
        AChiffres[std::size(AChiffres) - 1 - n++] = char16_t(u'0' + ANombre % 10);
        ANombre /= 10;
    } while (ANombre != 0);
    return QStringView(AChiffres + std::size(AChiffres) - n, n);
}

} // namespace

TCheminEvenement::TCheminEvenement(const QStringList &ASegments) {
    qsizetype longueur = 0;
    for (const QString &segment : ASegments) longueur += segment.size() + 1;
    Reserver(longueur);
    for (const QString &segment : ASegments) Ajouter(segment);
}

QStringList TCheminEvenement::Segments() const {
    QStringList segments;
    segments.reserve(NombreSegments());
    for (qsizetype i = 0; i < NombreSegments(); ++i) segments.append(Segment(i).toString());
    return segments;
}

TCheminEvenement &TCheminEvenement::Ajouter(QStringView ASegment) {
    if (!FFins.isEmpty()) FCle.append(cSeparateur);
    FCle.append(ASegment);
    FFins.append(FCle.size());
    return *this;
}

TCheminEvenement &TCheminEvenement::AjouterNombre(uint32_t ANombre) {
    char16_t chiffres[10];
    return Ajouter(Decimal(ANombre, chiffres));
}

TCheminEvenement TCheminEvenement::Plus(QStringView ASegment) const {
    // The new key allocated once at its size: the facade makes one such path per course.
    const qsizetype separateur = FFins.isEmpty() ? 0 : 1;
    TCheminEvenement e;
    e.FCle = QString(FCle.size() + separateur + ASegment.size(), Qt::Uninitialized);
    QChar *d = std::copy_n(FCle.constData(), FCle.size(), e.FCle.data());
    if (separateur != 0) *d++ = cSeparateur;
    std::copy_n(ASegment.data(), ASegment.size(), d);
    e.FFins = FFins;
    e.FFins.append(e.FCle.size());
    return e;
}

TCheminEvenement TCheminEvenement::PlusNombre(uint32_t ANombre) const {
    char16_t chiffres[10];
    return Plus(Decimal(ANombre, chiffres));
}

TCheminEvenement TCheminEvenement::Debut(qsizetype ANombre) const {
    TCheminEvenement e;
    e.FCle = QString(FCle.constData(), ANombre == 0 ? 0 : FFins[ANombre - 1]);
    e.FFins.append(FFins.constData(), ANombre);
    return e;
}

bool TCheminEvenement::Contient(const TCheminEvenement &AAutre) const {
    const qsizetype n = NombreSegments();
    if (n > AAutre.NombreSegments()) return false;
    // Same ends and the same leading characters: the same segments.
    return std::equal(FFins.begin(), FFins.end(), AAutre.FFins.begin()) &&
           QStringView(AAutre.FCle).startsWith(FCle);
}

TPublisher::TPublisher() : TObjetInterfacable(true) {}

void TPublisher::Destroy() {
    FAbonnes.clear();
    FProfondeursAbonnes.Vider();
    FTout = nullptr;
    FDesactivationsEnPlace.clear();
    FDesactivations.clear();
    FProfondeursDesactivations.Vider();
    TObjetInterfacable::Destroy();
}

TPublisher::TInvocateur TPublisher::NouvelInvocateur() {
    return Creer<TObjInvocateurMultiplePtrMethode<TypeNotification>>(false, nullptr, false);
}

bool TPublisher::Abonner(const TCheminEvenement &AEvenement,
                         const TypeCallbackNotification &ACallback, uint32_t) {
    if (!ACallback) return false;
    TInvocateur &invocateur = FAbonnes[AEvenement.Cle()];
    if (!invocateur) {
        invocateur = NouvelInvocateur();
        FProfondeursAbonnes.Ajouter(AEvenement);
    }
    return invocateur->Abonner(ACallback);
}

bool TPublisher::Desabonner(const TCheminEvenement &AEvenement,
                            const TypeCallbackNotification &ACallback) {
    const auto it = FAbonnes.find(AEvenement.Cle());
    if (it == FAbonnes.end()) return false;
    const bool retire = it.value()->Desabonner(ACallback);
    if (it.value()->NombreAbonnes() == 0) {
        FAbonnes.erase(it);
        FProfondeursAbonnes.Retirer(AEvenement);
    }
    return retire;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification &ACallback) {
    if (!ACallback) return false;
    if (!FTout) FTout = NouvelInvocateur();
    return FTout->Abonner(ACallback);
}

bool TPublisher::Desabonner(const TypeCallbackNotification &ACallback) {
    return FTout && FTout->Desabonner(ACallback);
}

int32_t TPublisher::NombreAbonnes(const TCheminEvenement &AEvenement) const {
    const TInvocateur invocateur = FAbonnes.value(AEvenement.Cle());
    return invocateur ? invocateur->NombreAbonnes() : 0;
}

bool TPublisher::AAbonnesPour(const TCheminEvenement &AEvenement) const {
    if (AAbonnesATout()) return true;
    if (FAbonnes.isEmpty()) return false;
    for (qsizetype n = AEvenement.NombreSegments(); n > 0; --n)
        if (FProfondeursAbonnes.Presente(AEvenement, n) &&
            FAbonnes.contains(AEvenement.CleDebut(n)))
            return true;
    return false;
}

TPublisher::TDesactivation *TPublisher::DesactivationEnPlace(const QString &ACle) {
    for (TDesactivation &d : FDesactivationsEnPlace)
        if (d.Cle.size() == ACle.size() &&
            (d.Cle.constData() == ACle.constData() || QStringView(d.Cle) == QStringView(ACle)))
            return &d;
    return nullptr;
}

void TPublisher::ActivationEvenement(const TCheminEvenement &AEvenement, bool AActiver) {
    // The key kept is the path's own, shared: a switch-off copies no text.
    const QString &cle = AEvenement.Cle();
    TDesactivation *enPlace = DesactivationEnPlace(cle);
    if (!AActiver) {
        if (enPlace) {
            ++enPlace->Compte;
        } else if (const auto it = FDesactivations.find(cle); it != FDesactivations.end()) {
            ++it.value();
        } else if (FDesactivationsEnPlace.size() < cDesactivationsEnPlace) {
            FDesactivationsEnPlace.append({cle, 1});
        } else {
            FDesactivations.insert(cle, 1);
            FProfondeursDesactivations.Ajouter(AEvenement);
        }
        return;
    }
    if (enPlace) {
        if (--enPlace->Compte <= 0) {
            // Order in place means nothing: the last entry fills the hole.
            if (enPlace != &FDesactivationsEnPlace.back())
                *enPlace = std::move(FDesactivationsEnPlace.back());
            FDesactivationsEnPlace.removeLast();
        }
        return;
    }
    const auto it = FDesactivations.find(cle);
    if (it != FDesactivations.end() && --it.value() <= 0) {
        FDesactivations.erase(it);
        FProfondeursDesactivations.Retirer(AEvenement);
    }
}

bool TPublisher::EvenementActif(const TCheminEvenement &AEvenement) const {
    // A key in place cuts the path when it is the key of one of the path's first n segments
    // (n >= 1): the path's key starts with it, up to the path's end or a separator (which
    // no segment holds, so it ends a segment there).
    const QString &cle = AEvenement.Cle();
    if (AEvenement.NombreSegments() > 0)
        for (const TDesactivation &d : FDesactivationsEnPlace) {
            const qsizetype n = d.Cle.size();
            if (n <= cle.size() && (n == cle.size() || cle[n] == cSeparateur) &&
                QStringView(cle).first(n) == QStringView(d.Cle))
                return false;
        }
    if (FDesactivations.isEmpty()) return true;
    for (qsizetype n = AEvenement.NombreSegments(); n > 0; --n)
        if (FProfondeursDesactivations.Presente(AEvenement, n) &&
            FDesactivations.contains(AEvenement.CleDebut(n)))
            return false;
    return true;
}

void TPublisher::SurEvenementDesactive(const TCheminEvenement &) {}

bool TPublisher::Retenir(const TCheminEvenement &, const std::shared_ptr<const void> &) {
    return false;
}

void TPublisher::Notifier(const TCheminEvenement &AEvenement, const void *AArgument) {
    Publier(AEvenement, AArgument, nullptr);
}

void TPublisher::Notifier(const TCheminEvenement &AEvenement,
                          const std::shared_ptr<const void> &AArgument) {
    Publier(AEvenement, AArgument.get(), AArgument);
}

void TPublisher::Publier(const TCheminEvenement &AEvenement, const void *AArgument,
                         const std::shared_ptr<const void> &APossede) {
    if (!EvenementActif(AEvenement)) {
        SurEvenementDesactive(AEvenement);
        return;
    }
    if (Retenir(AEvenement, APossede)) return;
    Diffuser(AEvenement, AArgument, true);
}

void TPublisher::Diffuser(const TCheminEvenement &AEvenement, const void *AArgument, bool ATout) {
    const bool tout = ATout && AAbonnesATout();
    // Nobody to call: no guard to take either.
    if (FAbonnes.isEmpty() && !tout) return;
    // A subscriber may drop the last reference to the publisher. The guard and the copy of
    // the path are taken before the first call only: most publications reach nobody.
    TPtr<IInterface> garde;
    if (tout) garde = CommeInterface();
    if (!FAbonnes.isEmpty()) {
        // The path, then its ancestors nearest first, up to the first that has subscribers.
        for (qsizetype n = AEvenement.NombreSegments(); n > 0; --n) {
            if (!FProfondeursAbonnes.Presente(AEvenement, n)) continue;
            // Held by value: a subscriber may unsubscribe and drop the list.
            const TInvocateur invocateur = FAbonnes.value(AEvenement.CleDebut(n));
            if (!invocateur) continue;
            if (!garde) garde = CommeInterface();
            DiffuserDepuis(AEvenement, AArgument, n, invocateur);
            break;
        }
    }
    if (ATout) DiffuserATout(AEvenement, AArgument);
}

void TPublisher::DiffuserDepuis(const TCheminEvenement &AEvenement, const void *AArgument,
                                qsizetype AProfondeur, const TInvocateur &APremiers) {
    // Once a subscriber has run, the ancestors' keys are views into this copy's key, which
    // no subscriber can change.
    const TCheminEvenement copie(AEvenement);
    APremiers->Invocateur()(this, AEvenement, AArgument);
    for (qsizetype n = AProfondeur - 1; n > 0; --n) {
        if (!FProfondeursAbonnes.Presente(copie, n)) continue;
        const TInvocateur invocateur = FAbonnes.value(copie.CleDebut(n));
        if (invocateur) invocateur->Invocateur()(this, AEvenement, AArgument);
    }
}

void TPublisher::DiffuserATout(const TCheminEvenement &AEvenement, const void *AArgument) {
    const TInvocateur invocateur = FTout;
    if (invocateur && invocateur->NombreAbonnes() > 0)
        invocateur->Invocateur()(this, AEvenement, AArgument);
}
