/*
 * Converts time labels and fills a base that has none. Reading also builds the displayed text of
 * the time, which is not stored. After creating the table, Instancier declares a handler for
 * initial rows, which asks the time-label service for the default labels when the table is empty.
 */
#include "stored/calendrier/NetLibelleHoraire.h"

#include "stored/contrats/InitialisationLibellesHoraires.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetLibelleHoraire, RS_ServiceAbsent,
              "Lecture sans le service des libellés horaires : pas de libellés par défaut")

void TNetLibelleHoraire::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetLibelleHoraire &ANet,
                                            TypeLibelleHoraire &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.PlaceDansJour = ANet.PlaceDansJour;
    AArticle.PositionPlage = ANet.PositionPlage;
    AArticle.Horaire = ANet.Horaire;
    // Derived from the time just read, so the text and Horaire agree after a reading.
    AArticle.StrHoraire = FormatHeureLocale(ANet.Horaire);
    AArticle.AffichageEcran = ANet.AffichageEcran;
    AArticle.AffichageImpression = ANet.AffichageImpression;
}

// StrHoraire is left out: the record has no field for it and the next reading builds it again.
void TNetLibelleHoraire::ConvertirVersNet(TPtr<IErreur> &, const TypeLibelleHoraire &AArticle,
                                          TypeNetLibelleHoraire &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.PlaceDansJour = AArticle.PlaceDansJour;
    ANet.PositionPlage = AArticle.PositionPlage;
    ANet.Horaire = AArticle.Horaire;
    ANet.AffichageEcran = AArticle.AffichageEcran;
    ANet.AffichageImpression = AArticle.AffichageImpression;
}

void TGestionnaireArticlesInitiauxLibelleHoraire::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // A single existing label is enough to prevent the filling, so a second run adds nothing to a
    // filled table. Check-only mode never creates rows.
    if (!b || !b->XiLibelleHoraire || AVerificationSeule || b->XiLibelleHoraire->NombreArticles())
        return;
    Essayer([&]() -> uint32_t {
        TPtr<IInitialisationLibellesHoraires> service;
        // A missing service is raised as an exception inside the function given to Essayer,
        // instead of passing unnoticed.
        if (!b->TryGetExtension(service))
            throw Exception(ChargerChaineRessourceTraduite(NetLibelleHoraire_RS_ServiceAbsent));
        // The time is a fraction of a day: a third of 24 hours is 8:00. The 1.0 matters, since 1 /
        // 3 in integers would give 0, which is midnight.
        service->InitialiserParDefaut(1.0 / 3);
        // The service fills the table itself, so there is no single row number to hand back.
        return 0;
    });
}

TNetXi *TInstanciateurLibelleHoraire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetLibelleHoraire>(), TXiLibelleHoraire::ClassType(),
        QStringLiteral("LIBELLEHORAIRE"), TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiLibelleHoraire::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxLibelleHoraire>(
                                             ABase.BaseXi(), QStringLiteral("LIBELLEHORAIRE")));
    return net;
}
