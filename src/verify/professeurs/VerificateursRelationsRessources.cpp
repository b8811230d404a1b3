/*
 * Checks that the father numbers kept in course violation rows still agree with the course
 * relations, and sets up the reference checks of those rows and of four plainer tables. The
 * violation verifier adds two article checks to those of its base. Both look the row up by number
 * and share PereConforme, which compares a kept father with the one XiRelationCours gives now.
 * They only report through AErreur; the deletion of a faulty row comes from the class they
 * inherit.
 */
#include "verify/professeurs/VerificateursRelationsRessources.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/professeurs/RelationViolationCours.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursRelationsRessources, RS_Pere, "FNumeroCoursPere incorrect")
TAV_RESSOURCE(VerificateursRelationsRessources, RS_PereComplice,
              "FContribution.FNumeroPereDeCompliceEsclave incorrect")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationViolationCours,
                                       TAV_SUPPR("FNumeroCours"), TAV_SUPPR("FNumeroViolation"),
                                       TAV_SUPPR("FNumeroCoursPere"),
                                       TAV_SUPPR("FContribution.FNumeroCompliceEsclave"),
                                       TAV_SUPPR("FContribution.FNumeroPereDeCompliceEsclave"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationViolationCours)

void TVerificateurRelationViolationCours::AjouterVerificateurs() {
    // The base goes first, so its own checks are registered ahead of the two father checks, which
    // add to them.
    TVerificateurRelationViolationCours_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurParenteCoursDeRelationViolationCours>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurParenteCompliceEsclaveDeRelationViolationCours>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationPersonnelRessource,
                                  TAV_SUPPR("NumeroPersonnel"), TAV_SUPPR("NumeroRessource"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationRessourceGestionnaire,
                                  TAV_SUPPR("NumeroRessource"), TAV_SUPPR("NumeroGestionnaire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationRessourceJourDemiPension,
                                  TAV_SUPPR("NumeroRessource"), TAV_SUPPR("NumeroJourDeCycle"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSousFamille, TAV_SUPPR("NumeroFamille"))

namespace {

// Whether APere is the father of a live course ACours, or anything for a course gone.
bool PereConforme(const TBaseViVur &ABase, uint32_t ACours, uint32_t APere) {
    // The existence test comes first, so the father is looked up only for a live course. If course
    // 12 has father 7, only 7 passes; a course 9 without a father must be kept with 9, and 0
    // fails.
    return !ABase.XiCours->Get(ACours) ||
           ABase.XiRelationCours->CoursPereOuLuiMeme(ACours) == APere;
}

} // namespace

void TVerificateurParenteCoursDeRelationViolationCours::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationViolationCours *r = base.XiRelationViolationCours->Get(ANumero);
    // A row that cannot be found is no error: AErreur stays null.
    if (r && !PereConforme(base, r->FNumeroCours, r->FNumeroCoursPere))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursRelationsRessources_RS_Pere), ANumero);
}

void TVerificateurParenteCompliceEsclaveDeRelationViolationCours::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationViolationCours *r = base.XiRelationViolationCours->Get(ANumero);
    if (!r) return;
    const uint32_t complice = r->FContribution.FNumeroCompliceEsclave;
    const uint32_t pere = r->FContribution.FNumeroPereDeCompliceEsclave;
    // With no complicit course, a father of 0 passes and a father of 5 is an error; with complicit
    // course 12, whose father is 7, only 7 passes.
    if (complice == 0 ? pere > 0 : !PereConforme(base, complice, pere))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursRelationsRessources_RS_PereComplice), ANumero);
}
