#include "stored/cours/NetJourDeCycle.h"

#include "stored/contrats/InitialisationJoursDeCycle.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetJourDeCycle, RS_ServiceAbsent,
              "Lecture sans le service des jours de cycle : pas de jours par défaut")

void TNetJourDeCycle::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetJourDeCycle &ANet,
                                         TypeJourDeCycle &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Indice = ANet.Indice;
    AArticle.ConcerneParDemiPension = ANet.ConcerneParDemiPension;
    AArticle.DemiJourneesLibres = ANet.DemiJourneesLibres;
    AArticle.IgnorePourJoursLibres = ANet.IgnorePourJoursLibres;
    AArticle.NomAffiche = ANet.NomAffiche;
}

void TNetJourDeCycle::ConvertirVersNet(TPtr<IErreur> &, const TypeJourDeCycle &AArticle,
                                       TypeNetJourDeCycle &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Indice = AArticle.Indice;
    ANet.ConcerneParDemiPension = AArticle.ConcerneParDemiPension;
    ANet.DemiJourneesLibres = AArticle.DemiJourneesLibres;
    ANet.IgnorePourJoursLibres = AArticle.IgnorePourJoursLibres;
    ANet.NomAffiche = AArticle.NomAffiche;
}

void TGestionnaireArticlesInitiauxJourDeCycle::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiJourDeCycle || AVerificationSeule || b->XiJourDeCycle->NombreArticles()) return;
    Essayer([&]() -> uint32_t {
        TPtr<IInitialisationJoursDeCycle> service;
        if (!b->TryGetExtension(service))
            throw Exception(ChargerChaineRessourceTraduite(NetJourDeCycle_RS_ServiceAbsent));
        service->InitialiserParDefaut();
        return 0;
    });
}

TNetXi *TInstanciateurJourDeCycle::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetJourDeCycle>(), TXiJourDeCycle::ClassType(),
                                      QStringLiteral("JOURDECYCLE"), TypeVersion{25, 0, 0, 0},
                                      ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiJourDeCycle::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxJourDeCycle>(
                                             ABase.BaseXi(), QStringLiteral("JOURDECYCLE")));
    return net;
}
