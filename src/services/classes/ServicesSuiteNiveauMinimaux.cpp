#include "services/classes/ServicesSuiteNiveauMinimaux.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationNiveauMetaMatiere.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServicesSuiteNiveauMinimaux, RS_NonImplemente, "non implémenté : %1 sur la ligne %2")

namespace {

[[noreturn]] void NonImplemente(const char *AOperation, uint32_t ALigne) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServicesSuiteNiveauMinimaux_RS_NonImplemente)
            .arg(QString::fromUtf8(AOperation))
            .arg(ALigne));
}

} // namespace

void TServiceRelationNiveauMetaMatiereMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMetaMatieresDuNiveau::IID));
}

void TServiceRelationNiveauMetaMatiereMinimal::AffecterNiveauALaMetaMatiere(
    uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere, uint32_t &ANumeroCree) {
    TXiRelationNiveauMetaMatiere &liens = *BaseViVur()->XiRelationNiveauMetaMatiere;
    TypeRelationNiveauMetaMatiere r = liens.Defaut();
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationNiveauMetaMatiereMinimal::Supprimer(
    uint32_t ANumeroRelationNiveauMetaMatiere) {
    TXiRelationNiveauMetaMatiere &liens = *BaseViVur()->XiRelationNiveauMetaMatiere;
    liens.VerifierExistence(ANumeroRelationNiveauMetaMatiere);
    liens.Supprimer({ANumeroRelationNiveauMetaMatiere});
}

void TServiceRelationEleveServiceMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationEleveService::IID));
}

void TServiceRelationEleveServiceMinimal::Creer(uint32_t ANumeroEleve,
                                                uint32_t ANumeroRelationPeriodeNotationService,
                                                TypeNote ABonus, uint32_t &ANumeroCree) {
    TXiRelationEleveService &liens = *BaseViVur()->XiRelationEleveService;
    TypeRelationEleveService r = liens.Defaut();
    r.NumeroEleve = ANumeroEleve;
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    r.Bonus = ABonus;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationEleveServiceMinimal::ModifierRelationPeriodeNotationService(
    uint32_t ANumeroRelationEleveService, uint32_t ANumeroRelationPeriodeNotationService) {
    TXiRelationEleveService &liens = *BaseViVur()->XiRelationEleveService;
    TypeRelationEleveService r = liens.GetExistant(ANumeroRelationEleveService);
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    liens.Modifier(ANumeroRelationEleveService, r);
}

void TServiceRelationEleveServiceMinimal::Supprimer(uint32_t ANumeroRelationEleveService) {
    TXiRelationEleveService &liens = *BaseViVur()->XiRelationEleveService;
    liens.VerifierExistence(ANumeroRelationEleveService);
    liens.Supprimer({ANumeroRelationEleveService});
}

void TServiceRelationClassePilierDeCompetenceMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationClassePilierDeCompetence::IID));
}

void TServiceRelationClassePilierDeCompetenceMinimal::Creer(uint32_t ANumeroClasse,
                                                            TypeGenreReferentiel AGenreReferentiel,
                                                            uint32_t ANumeroReferentiel,
                                                            uint32_t ANumeroPalier,
                                                            uint32_t &ANumeroCree) {
    TXiRelationClassePilierDeCompetence &liens = *BaseViVur()->XiRelationClassePilierDeCompetence;
    TypeRelationClassePilierDeCompetence r = liens.Defaut();
    r.NumeroClasse = ANumeroClasse;
    r.GenreReferentiel = AGenreReferentiel;
    r.NumeroReferentiel = ANumeroReferentiel;
    r.NumeroPalier = ANumeroPalier;
    ANumeroCree = liens.Creer(r);
}

TPtr<IResultat> TServiceRelationClassePilierDeCompetenceMinimal::SupprimerTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau) {
    if (!ATableauRelations.empty())
        BaseViVur()->XiRelationClassePilierDeCompetence->Supprimer(
            TCardinalDynArray(ATableauRelations.begin(), ATableauRelations.end()));
    return nullptr;
}

void TServicesSuiteNiveauMinimaux::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMetaMatieresDuProfesseur::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAppreciationAnnuelle::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceOrientationEleve::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceInfosLivretScolaireEleve::IID));
}

void TServicesSuiteNiveauMinimaux::Supprimer(std::span<const uint32_t> ANumeros) {
    if (ANumeros.empty()) return;
    NonImplemente("Supprimer (méta-matières du professeur)", ANumeros.front());
}

void TServicesSuiteNiveauMinimaux::Recalculer(uint32_t ANumeroProfesseur) {
    NonImplemente("Recalculer (méta-matières du professeur)", ANumeroProfesseur);
}

void TServicesSuiteNiveauMinimaux::Supprimer(uint32_t ANumero) {
    NonImplemente("Supprimer", ANumero);
}

void TServicesSuiteNiveauMinimaux::Modifier(uint32_t ANumeroAppreciationAnnuelle,
                                            TypeAppreciationAnnuelle &) {
    NonImplemente("Modifier (appréciation annuelle)", ANumeroAppreciationAnnuelle);
}

TPtr<IResultat>
TServicesSuiteNiveauMinimaux::ModifierNiveauTableau(std::span<const uint32_t> ATableauInfos,
                                                    uint32_t, TypeOptionOperationTableau) {
    if (ATableauInfos.empty()) return nullptr;
    NonImplemente("ModifierNiveauTableau (livret scolaire)", ATableauInfos.front());
}

TPtr<IResultat>
TServicesSuiteNiveauMinimaux::SupprimerTableau(std::span<const uint32_t> ATableauInfos,
                                               TypeOptionOperationTableau) {
    if (ATableauInfos.empty()) return nullptr;
    NonImplemente("SupprimerTableau (livret scolaire)", ATableauInfos.front());
}

void TServicesSuiteNiveauMinimaux::ModifierSurModele(uint32_t ANumeroInfos,
                                                     TypeInfosLivretScolaireEleve &) {
    NonImplemente("ModifierSurModele (livret scolaire)", ANumeroInfos);
}
