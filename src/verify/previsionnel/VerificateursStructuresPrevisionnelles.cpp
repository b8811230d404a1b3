#include "verify/previsionnel/VerificateursStructuresPrevisionnelles.h"

#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"
#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"
#include "verify/previsionnel/CorrectionsPrevisionnelles.h"
#include "verify/previsionnel/DureesPrevisionnelles.h"

#include "school/base/BaseViVur.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SansService,
              "Aucun service prev associé à la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Dedoublee,
              "La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_CorrectionDedoublee,
              "Correction nb. strucures ded. pour la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionStructure,
              "Suppression de la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Regroupement,
              "Incohérence dans le regroupement pour la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionRegroupement,
              "Suppression du regroupement pour la StructureClassePrev numéro  ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_EchecRegroupement,
              "Echec de la correction du regroupement pour la StructureClassePrev numéro  ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_RelationInactive,
              "La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_MereIncorrecte,
              "NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_CorrectionMere,
              "Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionLien,
              "Suppression de la RelationRelationsMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_MereEtFille,
              "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF "
              "numéro ")

namespace {

TPtr<IServiceStructureClassePrevVerifiee> ServiceStructures(TVerificationArticleVuz &AVerification,
                                                            TPtr<IErreur> &AErreur,
                                                            TOptionsVerificationArticle &AOptions) {
    return ServiceCorrectionPrevisionnelle<IServiceStructureClassePrevVerifiee>(
        AVerification, "IServiceStructureClassePrevVerifiee", AErreur, AOptions);
}

void SupprimerStructure(TVerificationArticleVuz &AVerification,
                        IServiceStructureClassePrevVerifiee &AService, TPtr<IErreur> &AErreur,
                        uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AOptions.SetArret(true);
    AService.Supprimer(ANumero);
    AErreur = AVerification.GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_SuppressionStructure, ANumero));
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurStructureClassePrev,
                                       TAV_ZERO("NumeroDiscipline"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurStructureClassePrev)

void TVerificateurStructureClassePrev::AjouterVerificateurs() {
    TVerificateurStructureClassePrev_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurServiceStructureClassePrev>(),
             NouvelleVerificationArticle<TVerificateurNbStructuresDedStructureClassePrev>(),
             NouvelleVerificationArticle<TVerificateurRegroupementStructureClassePrev>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurServiceStructureClassePrev::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (base.XiStructureClassePrev->Existe(ANumero) &&
        base.XiRelationStructureServiceClassePrev->RelationsDeStructure(ANumero).isEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_SansService,
                                      ANumero),
            ANumero);
}

void TVerificateurNbStructuresDedStructureClassePrev::Tester(TPtr<IErreur> &AErreur,
                                                             uint32_t ANumero,
                                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeStructureClassePrev *s = BaseViVur()->XiStructureClassePrev->Get(ANumero);
    if (s && s->GenreDuree == gdpDedoublee && s->NombreStructures != 2)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_Dedoublee, ANumero),
            ANumero);
}

void TVerificateurNbStructuresDedStructureClassePrev::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceStructureClassePrevVerifiee> service =
        ServiceStructures(*this, AErreur, AOptions);
    if (!service) return;
    if (AOptions.NombreCorrections != 1) {
        SupprimerStructure(*this, *service, AErreur, ANumero, AOptions);
        return;
    }
    service->ModifierNombreStructures(ANumero, 2);
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_CorrectionDedoublee, ANumero));
    AOptions.SetReverifier(true);
}

void TVerificateurRegroupementStructureClassePrev::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeStructureClassePrev *structure = base.XiStructureClassePrev->Get(ANumero);
    if (!structure) return;
    const TXiRelationStructureServiceClassePrev &liens = *base.XiRelationStructureServiceClassePrev;
    const TCardinalDynArray relations = liens.RelationsDeStructure(ANumero);
    if (relations.size() < 2) return;
    const TXiServicePrevisionnel &services = *base.XiServicePrevisionnel;
    const TypeServicePrevisionnel *premier = nullptr;
    uint32_t numeroPremier = 0;
    bool groupables = true;
    for (const uint32_t r : relations) {
        const uint32_t n = liens.GetExistant(r).NumeroService;
        const TypeServicePrevisionnel *s = services.Get(n);
        if (!s || !base.XiClassePrev->Existe(s->NumeroClassePrev)) {
            groupables = false;
            break;
        }
        if (!premier) {
            premier = s;
            numeroPremier = n;
            continue;
        }
        if (!DureesPrevisionnellesEgales(
                services.DureeDeGenre(structure->GenreDuree, n),
                services.DureeDeGenre(structure->GenreDuree, numeroPremier)) ||
            s->NumeroMatiere != premier->NumeroMatiere ||
            s->ModaliteDElection != premier->ModaliteDElection ||
            s->NumeroPonderation != premier->NumeroPonderation) {
            groupables = false;
            break;
        }
    }
    if (!groupables)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_Regroupement,
                                      ANumero),
            ANumero);
}

void TVerificateurRegroupementStructureClassePrev::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceStructureClassePrevVerifiee> service =
        ServiceStructures(*this, AErreur, AOptions);
    if (!service) return;
    if (AOptions.NombreCorrections != 1) {
        SupprimerStructure(*this, *service, AErreur, ANumero, AOptions);
        return;
    }
    // A refusal is this repair's own report: the next correction deletes the structure.
    const TChaineRessource *texte =
        &VerificateursStructuresPrevisionnelles_RS_SuppressionRegroupement;
    try {
        service->SupprimerLeRegroupement(ANumero);
    } catch (const Exception &e) {
        if (e.EstGraveNePasIgnorer()) throw;
        texte = &VerificateursStructuresPrevisionnelles_RS_EchecRegroupement;
    }
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(*texte, ANumero));
    AOptions.SetReverifier(true);
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationStructureMatiereMEF,
                                       TAV_SUPPR("NumeroStructure"),
                                       TAV_SUPPR("NumeroRelationMatiereMEF"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationStructureMatiereMEF)

void TVerificateurRelationStructureMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationStructureMatiereMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF>());
}

void TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationStructureMatiereMEF *l = base.XiRelationStructureMatiereMEF->Get(ANumero);
    if (!l) return;
    const TypeRelationMatiereMEF *r = base.XiRelationMatiereMEF->Get(l->NumeroRelationMatiereMEF);
    if (r && r->Desactivee)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_RelationInactive,
                                      ANumero),
            ANumero);
}

// The mother is not a reference of its own: a lost one is the business check's, which can
// make the link again on the daughter's own mother.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRelationsMatiereMEF,
                                       TAV_SUPPR("NumeroRelationFille"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationRelationsMatiereMEF)

void TVerificateurRelationRelationsMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationRelationsMatiereMEF_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<
                 TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique>(),
             NouvelleVerificationArticle<
                 TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRelationsMatiereMEF *l = base.XiRelationRelationsMatiereMEF->Get(ANumero);
    if (!l) return;
    // A lost daughter is the reference pass's.
    const TypeRelationMatiereMEF *fille = base.XiRelationMatiereMEF->Get(l->NumeroRelationFille);
    if (!fille) return;
    if (!base.XiRelationMatiereMEF->Existe(l->NumeroRelationMere) ||
        fille->NumeroRelationMere != l->NumeroRelationMere)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_MereIncorrecte,
                                      ANumero),
            ANumero);
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceRelationRelationsMatiereMEFVerifiee> service =
        ServiceCorrectionPrevisionnelle<IServiceRelationRelationsMatiereMEFVerifiee>(
            *this, "IServiceRelationRelationsMatiereMEFVerifiee", AErreur, AOptions);
    if (!service) return;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRelationsMatiereMEF l =
        base.XiRelationRelationsMatiereMEF->GetExistant(ANumero);
    if (AOptions.NombreCorrections == 1 &&
        !base.XiRelationMatiereMEF->Existe(l.NumeroRelationMere)) {
        const uint32_t fille = l.NumeroRelationFille;
        const uint32_t mere = base.XiRelationMatiereMEF->GetExistant(fille).NumeroRelationMere;
        service->Supprimer(ANumero);
        if (mere != fille && base.XiRelationMatiereMEF->Existe(mere)) service->Creer(mere, fille);
        AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
            VerificateursStructuresPrevisionnelles_RS_CorrectionMere, ANumero));
        AOptions.SetReverifier(true);
        return;
    }
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_SuppressionLien, ANumero));
}

void TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationRelationsMatiereMEF *l =
        BaseViVur()->XiRelationRelationsMatiereMEF->Get(ANumero);
    if (l && l->NumeroRelationMere == l->NumeroRelationFille)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_MereEtFille,
                                      ANumero),
            ANumero);
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereMEFGEP, TAV_SUPPR("NumeroMatiereGEP"),
                                  TAV_SUPPR("NumeroMEFGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationClassePrev,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroClassePrev"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationMatiere,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSimulation, TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurPrevisionnel,
                                  TAV_SUPPR("NumeroPere"), TAV_SUPPR("NumeroFils"))
