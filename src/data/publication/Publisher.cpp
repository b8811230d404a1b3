#include "data/publication/Publisher.h"

#include <QVarLengthArray>

TCheminEvenement TCheminEvenement::Plus(const QString &ASegment) const {
    QStringList s = FSegments;
    s.append(ASegment);
    return TCheminEvenement(std::move(s));
}

bool TCheminEvenement::Contient(const TCheminEvenement &AAutre) const {
    if (FSegments.size() > AAutre.FSegments.size()) return false;
    for (qsizetype i = 0; i < FSegments.size(); ++i)
        if (FSegments[i] != AAutre.FSegments[i]) return false;
    return true;
}

namespace {

// The keys of a path and of each of its ancestors, the path's own first, as views into the
// path's key: a publication builds one string, not one per ancestor.
class TClesDesAncetres {
public:
    explicit TClesDesAncetres(const TCheminEvenement &AEvenement) : FCle(AEvenement.Cle()) {
        const QStringList &segments = AEvenement.Segments();
        FLongueurs.reserve(segments.size());
        qsizetype longueur = -1;
        for (const QString &segment : segments) {
            longueur += segment.size() + 1;
            FLongueurs.append(longueur);
        }
    }
    qsizetype Nombre() const { return FLongueurs.size(); }
    // The key of the ancestor AIndice levels up (0: the path itself); valid while this lives.
    QString Cle(qsizetype AIndice) const {
        return QString::fromRawData(FCle.constData(), FLongueurs[Nombre() - 1 - AIndice]);
    }

private:
    QString FCle;
    QVarLengthArray<qsizetype, 8> FLongueurs;
};

} // namespace

TPublisher::TPublisher() : TObjetInterfacable(true) {}

void TPublisher::Destroy() {
    FAbonnes.clear();
    FTout = nullptr;
    FDesactivations.clear();
    TObjetInterfacable::Destroy();
}

TPublisher::TInvocateur TPublisher::NouvelInvocateur() {
    return Creer<TObjInvocateurMultiplePtrMethode<TypeNotification>>(false, nullptr, false);
}

bool TPublisher::Abonner(const TCheminEvenement &AEvenement,
                         const TypeCallbackNotification &ACallback, uint32_t) {
    if (!ACallback) return false;
    TInvocateur &invocateur = FAbonnes[AEvenement.Cle()];
    if (!invocateur) invocateur = NouvelInvocateur();
    return invocateur->Abonner(ACallback);
}

bool TPublisher::Desabonner(const TCheminEvenement &AEvenement,
                            const TypeCallbackNotification &ACallback) {
    const auto it = FAbonnes.find(AEvenement.Cle());
    if (it == FAbonnes.end()) return false;
    const bool retire = it.value()->Desabonner(ACallback);
    if (it.value()->NombreAbonnes() == 0) FAbonnes.erase(it);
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

void TPublisher::ActivationEvenement(const TCheminEvenement &AEvenement, bool AActiver) {
    const QString cle = AEvenement.Cle();
    if (!AActiver) {
        ++FDesactivations[cle];
        return;
    }
    const auto it = FDesactivations.find(cle);
    if (it != FDesactivations.end() && --it.value() <= 0) FDesactivations.erase(it);
}

bool TPublisher::EvenementActif(const TCheminEvenement &AEvenement) const {
    if (FDesactivations.isEmpty()) return true;
    const TClesDesAncetres cles(AEvenement);
    for (qsizetype i = 0; i < cles.Nombre(); ++i)
        if (FDesactivations.contains(cles.Cle(i))) return false;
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
    // A subscriber may drop the last reference to the publisher.
    const TPtr<IInterface> garde(CommeInterface());
    if (!FAbonnes.isEmpty()) {
        const TClesDesAncetres cles(AEvenement);
        for (qsizetype i = 0; i < cles.Nombre(); ++i) {
            // Held by value: a subscriber may unsubscribe and drop the list.
            const TInvocateur invocateur = FAbonnes.value(cles.Cle(i));
            if (invocateur) invocateur->Invocateur()(this, AEvenement, AArgument);
        }
    }
    if (ATout) DiffuserATout(AEvenement, AArgument);
}

void TPublisher::DiffuserATout(const TCheminEvenement &AEvenement, const void *AArgument) {
    const TInvocateur invocateur = FTout;
    if (invocateur && invocateur->NombreAbonnes() > 0)
        invocateur->Invocateur()(this, AEvenement, AArgument);
}
