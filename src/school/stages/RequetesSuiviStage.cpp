/*
 * Reads internship follow-ups along two paths: straight from a dossier object, or from a teacher
 * through his internships.
 */
#include "school/stages/RequetesSuiviStage.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/stages/RelationStageProfesseur.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"

TCardinalDynArray TRequetesSuiviStage::SuivisDeLObjetDossier(uint32_t AObjet,
                                                             TCardinalDynArray &AHorsAnnee) const {
    // Emptied first so that an array reused by the caller keeps nothing from an earlier call.
    AHorsAnnee.clear();
    const TCardinalDynArray r = FSuivis.SuivisDeObjetDossier(AObjet);
    for (const uint32_t suivi : r)
        if (!FAnnee.EstDansAnnee(FSuivis.GetDate(suivi))) AHorsAnnee.push_back(suivi);
    // Still holds the follow-ups dated outside the year: AHorsAnnee is a subset of this result,
    // not its complement.
    return r;
}

TCardinalDynArray TRequetesSuiviStage::VisitesDuProfesseur(uint32_t AProfesseur, TDateTime ADebut,
                                                           TDateTime AFin) const {
    TCardinalDynArray r;
    const uint32_t visite = FObjets.NumeroDeOrigineCreation(OCOD_Expl_Stage_VisiteEntreprise);
    // Without an object for company visits, going on would match the follow-ups whose object
    // number is 0.
    if (visite == 0) return r;
    for (const uint32_t stage : FStagesProfesseurs.StagesDeProfesseur(AProfesseur, GIA_Professeur))
        for (const uint32_t suivi : FSuivis.SuivisDeStage(stage)) {
            const TDateTime date = FSuivis.GetDate(suivi);
            // Both bounds are included.
            if (FSuivis.GetNumeroObjetDossier(suivi) == visite && date >= ADebut && date <= AFin)
                r.push_back(suivi);
        }
    return r;
}
