#pragma once

#include "school/personnels/AutorisationModeEnseignant.h"

// What a teacher may do in the teachers' companion program.
struct TypeAutorisationVelmar {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesOrientation;
    bool AccesHistorique;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    bool SaisirNiveauA2;
    bool SaisirB2i;
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool operator==(const TypeAutorisationVelmar &) const = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationVelmar, TAV_CHAMP(SaisieNotes),
                             TAV_CHAMP(CreationSousService), TAV_CHAMP(AccesOrientation),
                             TAV_CHAMP(AccesHistorique), TAV_CHAMP(AccesAssistantSaisie),
                             TAV_CHAMP(AccesCorrecteurOrthographique), TAV_CHAMP(SaisirNiveauA2),
                             TAV_CHAMP(SaisirB2i), TAV_CHAMP(AutProfPrincipal))

// The layout before 27, which older bases store.
struct TypeAutorisationVelmarAvant27 {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesOrientation;
    bool AccesHistorique;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    bool SaisirNiveauA2;
    bool SaisirB2i;
    TypeAutorisationProfPrincipalAvant27 AutProfPrincipal;
    TypeAutorisationVelmar Convert(const TypeAutorisationVelmar &ADepart = {}) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAutorisationVelmarAvant27, TAV_CHAMP(SaisieNotes),
                             TAV_CHAMP(CreationSousService), TAV_CHAMP(AccesOrientation),
                             TAV_CHAMP(AccesHistorique), TAV_CHAMP(AccesAssistantSaisie),
                             TAV_CHAMP(AccesCorrecteurOrthographique), TAV_CHAMP(SaisirNiveauA2),
                             TAV_CHAMP(SaisirB2i), TAV_CHAMP(AutProfPrincipal))
