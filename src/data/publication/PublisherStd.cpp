/*
 * Builds and reads API paths, and defers two sorts of publication behind nested counters. While
 * the API is blocked, Retenir queues API publications in FRetenuesApi and DebloquerApi delivers
 * them in order; while the display is inhibited, SurEvenementDesactive queues distinct paths that
 * DesinhiberAffichage replays. Both replays work on a list taken out of the member, so subscribers
 * may publish or block again meanwhile, and both deliver through Livrer so that one exception does
 * not stop the rest. DebuterFermeture freezes the API counter and empties its queue.
 */
#include "data/publication/PublisherStd.h"

#include <exception>
#include <utility>

namespace {
const QString cRacineApi = QStringLiteral("API");
} // namespace

void TPublisherStd::Destroy() {
    FRetenuesApi.clear();
    FRetenuesLibres = {};
    FAffichagesEnAttente.clear();
    TPublisher::Destroy();
}

void TPublisherStd::EvenementApi(TCheminEvenement &AEvenement, const QString &AGenre,
                                 TypeOperation AOperation, uint32_t AArticle) {
    // Built in one key: room for the root, the channel and two numbers.
    TCheminEvenement e;
    e.Reserver(cRacineApi.size() + AGenre.size() + 16);
    e.Ajouter(cRacineApi).Ajouter(AGenre);
    // An article forces the operation segment so that positions stay fixed: article 7 with
    // operation 0 on channel X gives API, X, 0, 7.
    if (AOperation != 0 || AArticle != 0) e.AjouterNombre(AOperation);
    if (AArticle != 0) e.AjouterNombre(AArticle);
    AEvenement = std::move(e);
}

// Inverse of EvenementApi: API, X, 2, 7 is read from index 2 and gives operation 2, article 7;
// without the root, X, 2, 7 is read from index 1. A segment that is not a number leaves 0.
void TPublisherStd::OpEtArticle(const TCheminEvenement &AEvenement, TypeOperation &AOperation,
                                uint32_t &AArticle) {
    AOperation = 0;
    AArticle = 0;
    const qsizetype nombre = AEvenement.NombreSegments();
    // Past the root and the channel; a path made elsewhere has no root.
    const qsizetype i = nombre > 0 && AEvenement.Segment(0) == cRacineApi ? 2 : 1;
    bool ok = false;
    if (i < nombre) {
        const uint32_t operation = AEvenement.Segment(i).toUInt(&ok);
        // A value above 255 is ignored rather than cut down by the cast to another operation.
        if (ok && operation <= 0xFF) AOperation = TypeOperation(operation);
    }
    if (i + 1 < nombre) {
        const uint32_t article = AEvenement.Segment(i + 1).toUInt(&ok);
        if (ok) AArticle = article;
    }
}

TCheminEvenement TPublisherStd::CheminApi(const QString &AGenre, TypeOperation AOperation,
                                          uint32_t AArticle) {
    TCheminEvenement e;
    EvenementApi(e, AGenre, AOperation, AArticle);
    return e;
}

const TCheminEvenement &TPublisherStd::EvenementMono() {
    static const TCheminEvenement e = CheminApi(QStringLiteral("MONO"));
    return e;
}

const QString &TPublisherStd::ArgumentMonoDebut() {
    static const QString s = QStringLiteral("ON");
    return s;
}

const QString &TPublisherStd::ArgumentMonoFin() {
    static const QString s = QStringLiteral("OFF");
    return s;
}

void TPublisherStd::NotifierApi(const QString &AGenre, TypeOperation AOperation, uint32_t AArticle,
                                const void *AArgument) {
    Notifier(CheminApi(AGenre, AOperation, AArticle), AArgument);
}

void TPublisherStd::NotifierApi(const QString &AGenre, TypeOperation AOperation, uint32_t AArticle,
                                const std::shared_ptr<const void> &AArgument) {
    Notifier(CheminApi(AGenre, AOperation, AArticle), AArgument);
}

bool TPublisherStd::PublicationAttendue(const TCheminEvenement &AEvenement) const {
    // Same test as in Retenir: a held publication needs its argument even if nobody is subscribed
    // yet.
    if (FBlocageApi > 0 && !AEvenement.EstVide() && AEvenement.Segment(0) == cRacineApi)
        return true;
    return AAbonnesPour(AEvenement);
}

bool TPublisherStd::Retenir(const TCheminEvenement &AEvenement,
                            const std::shared_ptr<const void> &APossede) {
    if (FBlocageApi == 0) return false;
    if (AEvenement.EstVide() || AEvenement.Segment(0) != cRacineApi) return false;
    // Shutting down, nothing will lift the block: what it holds is dropped.
    if (!FEnFermeture) FRetenuesApi.append({AEvenement, APossede});
    return true;
}

void TPublisherStd::BloquerApi() {
    if (FEnFermeture) return;
    // The MONO path has the API root and the counter is already 1, so it goes straight to
    // Diffuser; published the ordinary way it would be held back.
    if (++FBlocageApi == 1) Diffuser(EvenementMono(), &ArgumentMonoDebut(), false);
}

void TPublisherStd::DebloquerApi() {
    if (FEnFermeture || FBlocageApi == 0) return;
    if (--FBlocageApi > 0) return;
    // Keeps the publisher alive through the deliveries, since the members are used again after the
    // loop.
    const TPtr<IInterface> garde(CommeInterface());
    // The next block holds its notices in the spare list's room: no allocation per block.
    QList<TRetenue> retenues = std::exchange(FRetenuesApi, std::move(FRetenuesLibres));
    std::exception_ptr erreur;
    for (const TRetenue &r : retenues) Livrer(erreur, r.Evenement, r.Argument.get(), true);
    // Held arguments are released now, not when the room is used again.
    retenues.clear();
    // A subscriber may have blocked and unblocked during the loop and so already returned a list;
    // that one is then kept.
    if (FRetenuesLibres.capacity() == 0) FRetenuesLibres = std::move(retenues);
    Livrer(erreur, EvenementMono(), &ArgumentMonoFin(), false);
    if (erreur) std::rethrow_exception(erreur);
}

void TPublisherStd::Livrer(std::exception_ptr &AErreur, const TCheminEvenement &AEvenement,
                           const void *AArgument, bool ATout) {
    try {
        Diffuser(AEvenement, AArgument, ATout);
    } catch (...) {
        if (!AErreur) AErreur = std::current_exception();
    }
}

const TCheminEvenement &TPublisherStd::EvenementAffichage() {
    static const TCheminEvenement e(QStringLiteral("AFFICHAGE"));
    return e;
}

void TPublisherStd::NotifierAffichage(const QString &ASousEvenement, const void *AArgument) {
    const TCheminEvenement e =
        ASousEvenement.isEmpty() ? EvenementAffichage() : EvenementAffichage().Plus(ASousEvenement);
    // A refresh that meets a switched-off path loses its argument; only the path can be queued for
    // later.
    if (!EvenementActif(e)) {
        SurEvenementDesactive(e);
        return;
    }
    Diffuser(e, AArgument, false);
}

void TPublisherStd::SurEvenementDesactive(const TCheminEvenement &AEvenement) {
    // Outside an inhibition, a path switched off by other means is dropped, not queued. Publishing
    // the same path three times under inhibition leaves one entry.
    if (FInhibitionAffichage > 0 && EvenementAffichage().Contient(AEvenement) &&
        !FAffichagesEnAttente.contains(AEvenement))
        FAffichagesEnAttente.append(AEvenement);
}

void TPublisherStd::InhiberAffichage() {
    if (++FInhibitionAffichage == 1) ActivationEvenement(EvenementAffichage(), false);
}

void TPublisherStd::DesinhiberAffichage() {
    if (FInhibitionAffichage == 0) return;
    if (--FInhibitionAffichage > 0) return;
    // The path must be active again before the replay, because each queued path is tested with
    // EvenementActif.
    ActivationEvenement(EvenementAffichage(), true);
    const TPtr<IInterface> garde(CommeInterface());
    const QList<TCheminEvenement> enAttente = std::exchange(FAffichagesEnAttente, {});
    std::exception_ptr erreur;
    // Tested path by path, as an earlier subscriber may have switched the display off again.
    for (const TCheminEvenement &e : enAttente)
        if (EvenementActif(e)) Livrer(erreur, e, nullptr, false);
    if (erreur) std::rethrow_exception(erreur);
}

void TPublisherStd::DebuterFermeture() {
    FEnFermeture = true;
    FRetenuesApi.clear();
}
