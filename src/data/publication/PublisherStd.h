#pragma once

#include "data/publication/Publisher.h"
#include "data/tables/coeur/NotificationXi.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

// The base's publisher with its two counters.
//
// API events: the paths EvenementApi builds, ("API", channel[, operation[, article]]).
// While the API is blocked their publications are held back, then delivered in order, as
// one run, when the outermost block is lifted, before "MONO" "OFF". A held publication
// keeps an argument that was handed over (shared_ptr); a borrowed one lives no longer
// than its call, so it is delivered with a nil argument.
//
// Display: while InhiberAffichage is in force the display path is switched off; each
// display refresh published meanwhile is delivered once (nil argument) when the counter
// returns to 0.
class TPublisherStd : public TPublisher {
    TAV_CLASSE(TPublisherStd, TPublisher)
public:
    TPublisherStd() = default;
    void Destroy() override;

    // --- API events ---
    // The path of a channel ("RESSOURCE", "APICoursNormal", a table's class name), of one
    // operation on it, or of one operation on one article: 0 leaves the segment out (an
    // article keeps an operation segment, 0 included).
    static void EvenementApi(TCheminEvenement &AEvenement, const QString &AGenre,
                             TypeOperation AOperation = 0, uint32_t AArticle = 0);
    // The operation and the article of an API path, 0 for a segment it lacks.
    static void OpEtArticle(const TCheminEvenement &AEvenement, TypeOperation &AOperation,
                            uint32_t &AArticle);
    static TCheminEvenement CheminApi(const QString &AGenre, TypeOperation AOperation = 0,
                                      uint32_t AArticle = 0);
    static const TCheminEvenement &EvenementMono();
    // The arguments of "MONO": a QString.
    static const QString &ArgumentMonoDebut(); // "ON"
    static const QString &ArgumentMonoFin();   // "OFF"
    // Notifier on EvenementApi(AGenre, AOperation, AArticle).
    void NotifierApi(const QString &AGenre, TypeOperation AOperation, uint32_t AArticle,
                     const void *AArgument = nullptr);
    void NotifierApi(const QString &AGenre, TypeOperation AOperation, uint32_t AArticle,
                     const std::shared_ptr<const void> &AArgument);

    // Nested; 0 -> 1 notifies "MONO" "ON", 1 -> 0 delivers what was held then notifies
    // "MONO" "OFF". Never below 0; nothing while the publisher shuts down. A subscriber that
    // raises stops no other held delivery: the first exception comes after "MONO" "OFF".
    void BloquerApi();
    void DebloquerApi();
    bool ApiBloquee() const { return FBlocageApi > 0; }
    // False when a publication of the path now would be neither held back nor delivered to
    // anyone: its argument need not be made.
    bool PublicationAttendue(const TCheminEvenement &AEvenement) const;
    int32_t NiveauBlocageApi() const { return FBlocageApi; }

    // --- display ---
    static const TCheminEvenement &EvenementAffichage();
    // A refresh of the displays: below the display path (empty ASousEvenement: the path
    // itself).
    void NotifierAffichage(const QString &ASousEvenement = QString(),
                           const void *AArgument = nullptr);
    void InhiberAffichage();
    // Back to 0: each refresh held meanwhile, then the first exception a subscriber raised.
    void DesinhiberAffichage();
    bool AffichageInhibe() const { return FInhibitionAffichage > 0; }

    // --- shutdown ---
    // From now on the API counter stays as it is and held publications are dropped.
    void DebuterFermeture();
    bool EnFermeture() const { return FEnFermeture; }

protected:
    void SurEvenementDesactive(const TCheminEvenement &AEvenement) override;
    bool Retenir(const TCheminEvenement &AEvenement,
                 const std::shared_ptr<const void> &APossede) override;

private:
    // Diffuser, keeping in AErreur the first exception of a delivery instead of raising it.
    void Livrer(std::exception_ptr &AErreur, const TCheminEvenement &AEvenement,
                const void *AArgument, bool ATout);

    int32_t FBlocageApi = 0;
    int32_t FInhibitionAffichage = 0;
    bool FEnFermeture = false;
    struct TRetenue {
        TCheminEvenement Evenement;
        std::shared_ptr<const void> Argument;
    };
    QList<TRetenue> FRetenuesApi;
    // Empty; the room of the last list delivered, for the next block.
    QList<TRetenue> FRetenuesLibres;
    // Distinct, in the order first published.
    QList<TCheminEvenement> FAffichagesEnAttente;
};
