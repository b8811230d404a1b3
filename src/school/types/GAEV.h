#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The vocabulary of the groups and parts whose pupils follow their own timetable (GAEV).
// Ordinals are the stored values.

// How the pupil queries treat the GAEV parts: as the links say, every pupil of the class in
// them, none, or only the pupils actually linked.
enum TypeOptionElevesGAEV : uint8_t {
    GAEV_SansImportance,
    GAEV_Enlever,
    GAEV_Forcer,
    GAEV_ExistantSeulement
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionElevesGAEV, u"GAEV_SansImportance", u"GAEV_Enlever",
                          u"GAEV_Forcer", u"GAEV_ExistantSeulement")

// Which cycles a change of GAEV memberships applies to.
enum TypeModificationGAEV : uint8_t {
    MGAEV_CyclesSeancesSelectionnees,
    MGAEV_CyclesSelectionnes,
    MGAEV_JusqueFinCycleRenseigne,
    MGAEV_JusqueFinAnnee,
    MGAEV_AnneeComplete
};
TAV_INFO_TYPE_ENUMERATION(TypeModificationGAEV, u"MGAEV_CyclesSeancesSelectionnees",
                          u"MGAEV_CyclesSelectionnes", u"MGAEV_JusqueFinCycleRenseigne",
                          u"MGAEV_JusqueFinAnnee", u"MGAEV_AnneeComplete")

enum TypeAffectationGAEV : uint8_t { AGAEV_ModifierRessources, AGAEV_RelancerRepartition };
TAV_INFO_TYPE_ENUMERATION(TypeAffectationGAEV, u"AGAEV_ModifierRessources",
                          u"AGAEV_RelancerRepartition")

// Why a change of GAEV memberships was refused.
enum TypeCauseRefusGAEV : uint8_t {
    CRGAEV_PartieFixe,
    CRGAEV_CoursMixte,
    CRGAEV_CoursSubstitutMixte,
    CRGAEV_GroupeMixte,
    CRGAEV_GroupePartiesMultiples,
    CRGAEV_CoursPartiesMultiples,
    CRGAEV_CoursSubstitutPartiesMultiples,
    CRGAEV_LiensCours,
    CRGAEV_LiensEleves,
    CRGAEV_LiensSubstitutsGenants,
    CRGAEV_Autre
};
TAV_INFO_TYPE_ENUMERATION(TypeCauseRefusGAEV, u"CRGAEV_PartieFixe", u"CRGAEV_CoursMixte",
                          u"CRGAEV_CoursSubstitutMixte", u"CRGAEV_GroupeMixte",
                          u"CRGAEV_GroupePartiesMultiples", u"CRGAEV_CoursPartiesMultiples",
                          u"CRGAEV_CoursSubstitutPartiesMultiples", u"CRGAEV_LiensCours",
                          u"CRGAEV_LiensEleves", u"CRGAEV_LiensSubstitutsGenants", u"CRGAEV_Autre")

enum TypeAbsencePartieGAEV : uint8_t { AGAEVPresent, AGAEVAbsent, AGAEVStage, AGAEVClasseAbsente };
TAV_INFO_TYPE_ENUMERATION(TypeAbsencePartieGAEV, u"AGAEVPresent", u"AGAEVAbsent", u"AGAEVStage",
                          u"AGAEVClasseAbsente")
