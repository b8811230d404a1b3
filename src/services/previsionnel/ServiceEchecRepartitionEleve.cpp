/*
 * Records why a simulation could not place a pupil, in a row found by simulation, pupil and class,
 * where class 0 means that no class is concerned. ModifierRaisonsEchec is the central path: it
 * finds the row, creates it through Creer if asked, checks the reasons against the class, then
 * writes them. The order of those steps decides which refusals leave a new row behind. Deletion
 * works by row number, singly or over a table.
 */
#include "services/previsionnel/ServiceEchecRepartitionEleve.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_EchecRepartitionEleve, RS_NumeroClassePrev,
              "Problème de numéro de classe prev")
TAV_RESSOURCE(ServiceVuz_EchecRepartitionEleve, RS_ClassePrevNonNulle,
              "Raisons échec incompatibles avec une classe prev non nulle")
TAV_RESSOURCE(ServiceVuz_EchecRepartitionEleve, RS_ClassePrevNulle,
              "Raisons échec incompatibles avec une classe prev nulle")

namespace {

// The reasons that concern no class.
constexpr TypeRaisonsEchecRepartitionEleve RaisonsSansClassePrev{rereAucuneClasseDeMEF,
                                                                 rereEleveSansMEFPrev};

} // namespace

void TServiceEchecRepartitionEleve::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *echecs = base.XiEchecRepartitionEleve;
    const auto info = InfoServiceInvocableAuto<IServiceEchecRepartitionEleve>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", echecs);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroEchecRepartitionEleve", echecs);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauEchecRepartitionEleve.Elements",
                       echecs);
    LierNumerosArticle(*info, {"Creer", "ModifierRaisonsEchec"}, "ANumeroSimulation",
                       base.XiSimulationRepartitionEleve);
    LierNumerosArticle(*info, {"Creer", "ModifierRaisonsEchec"}, "ANumeroEleve", base.XiEleve);
    LierNumerosArticle(*info, {"Creer", "ModifierRaisonsEchec"}, "ANumeroClassePrev",
                       base.XiClassePrev);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceEchecRepartitionEleve::Creer(uint32_t ANumeroSimulation, uint32_t ANumeroEleve,
                                          uint32_t ANumeroClassePrev, uint32_t &ANumeroCree) {
    // Cleared first, so the caller reads 0 if the table refuses the row.
    ANumeroCree = 0;
    TXiEchecRepartitionEleve &echecs = *BaseViVur()->XiEchecRepartitionEleve;
    TypeEchecRepartitionEleve e = echecs.Defaut();
    e.NumeroSimulation = ANumeroSimulation;
    e.NumeroEleve = ANumeroEleve;
    e.NumeroClassePrev = ANumeroClassePrev;
    e.RaisonsEchec = {};
    ANumeroCree = echecs.Creer(e);
}

void TServiceEchecRepartitionEleve::ModifierRaisonsEchec(
    uint32_t ANumeroSimulation, uint32_t ANumeroEleve, uint32_t ANumeroClassePrev,
    TypeRaisonsEchecRepartitionEleve ARaisonsEchec, bool ACreerSiInexistant) {
    TBaseViVur &base = *BaseViVur();
    TXiEchecRepartitionEleve &echecs = *base.XiEchecRepartitionEleve;
    // Gives 0 when no row matches the three numbers; the rest of the method relies on that value
    // to choose between creating and modifying.
    uint32_t echec = echecs.NumeroEchec(ANumeroSimulation, ANumeroEleve, ANumeroClassePrev);
    // Leaves silently, before the class and the reasons are looked at: bad arguments raise nothing
    // when there is no row and none may be created.
    if (echec == 0 && !ACreerSiInexistant) return;
    // False both for class 0 and for a number with no class behind it, so the tests below look at
    // ANumeroClassePrev again to tell the two cases apart.
    const bool classeExiste =
        ANumeroClassePrev != 0 && base.XiClassePrev->Existe(ANumeroClassePrev);
    // Checked before any creation: the table would refuse a row naming a missing class with a
    // message of its own.
    if (ANumeroClassePrev != 0 && !classeExiste)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_EchecRepartitionEleve_RS_NumeroClassePrev));
    // Creer writes the new number into echec, so the steps below treat a fresh row and an existing
    // one alike.
    if (echec == 0) Creer(ANumeroSimulation, ANumeroEleve, ANumeroClassePrev, echec);
    // The product is the intersection of the two sets. With an existing class, a set holding
    // rereEleveSansMEFPrev leaves that reason in the intersection and is refused, even if its
    // other reasons suit a class.
    if (classeExiste && !(ARaisonsEchec * RaisonsSansClassePrev).EstVide())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_EchecRepartitionEleve_RS_ClassePrevNonNulle));
    // The difference keeps the reasons that need a class; one left over is enough to refuse the
    // set when the class is 0. An empty set passes both tests, so it can be used to clear the
    // reasons of a row.
    if (ANumeroClassePrev == 0 && !(ARaisonsEchec - RaisonsSansClassePrev).EstVide())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_EchecRepartitionEleve_RS_ClassePrevNulle));
    VerifierArticleModifiable(&echecs, echec);
    // The given set replaces the stored one and is not merged with it: a caller adding a reason
    // must pass the earlier ones as well.
    ModifierArticle(echecs, echec,
                    [&](TypeEchecRepartitionEleve &E) { E.RaisonsEchec = ARaisonsEchec; });
}

void TServiceEchecRepartitionEleve::Supprimer(uint32_t ANumeroEchecRepartitionEleve) {
    TXiEchecRepartitionEleve &echecs = *BaseViVur()->XiEchecRepartitionEleve;
    // Checked before the deletion, so a refusal throws with the row still in place.
    VerifierArticleSupprimable(&echecs, ANumeroEchecRepartitionEleve);
    echecs.Supprimer({ANumeroEchecRepartitionEleve});
}

TPtr<IResultat> TServiceEchecRepartitionEleve::SupprimerTableau(
    std::span<const uint32_t> ATableauEchecRepartitionEleve, TypeOptionOperationTableau AOption) {
    // The whole loop is handed over as a function, so that SurTableauTransactionnel can run it
    // according to AOption; the result built inside is what the caller receives.
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauEchecRepartitionEleve,
                                AOption, CreerResultatSuppressionTableauPartielle(false),
                                BaseViVur()->XiEchecRepartitionEleve);
    });
}
