#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TXiObjetDossier;
class TXiRelationStageProfesseur;
class TXiSuiviStage;

// The internship follow-ups by dossier object and the company visits of a teacher. Reads only.
class TRequetesSuiviStage : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSuiviStage, TRequetesViVUR)
public:
    TRequetesSuiviStage(TParametresAnnee &AAnnee, TXiSuiviStage &ASuivis,
                        TXiRelationStageProfesseur &AStagesProfesseurs, TXiObjetDossier &AObjets)
        : FAnnee(AAnnee), FObjets(AObjets), FSuivis(ASuivis),
          FStagesProfesseurs(AStagesProfesseurs) {}

    // In the follow-ups' index order; AHorsAnnee receives, in the same order, those dated
    // outside the school year.
    TCardinalDynArray SuivisDeLObjetDossier(uint32_t AObjet, TCardinalDynArray &AHorsAnnee) const;
    // The company-visit follow-ups of the teacher's internships dated in [ADebut, AFin],
    // internship by internship.
    TCardinalDynArray VisitesDuProfesseur(uint32_t AProfesseur, TDateTime ADebut,
                                          TDateTime AFin) const;

private:
    TParametresAnnee &FAnnee;
    TXiObjetDossier &FObjets;
    TXiSuiviStage &FSuivis;
    TXiRelationStageProfesseur &FStagesProfesseurs;
};
