/*
 * Defines the origins of an absence motive, held in one byte, with their count and their list of
 * names, three things that must change together.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an absence motive: the user, or one of the fifteen predefined motives. Ordinals
// are the stored values.
enum TypeOrigineCreationMotifAbsenceRessource : uint8_t {
    // Value 0, so a zero-initialised origin reads as the user's.
    OCMAR_Utilisateur,
    OCMAR_Pre_Maladie,
    OCMAR_Pre_GardeEnfant,
    OCMAR_Pre_EvenementFamilial,
    OCMAR_Pre_ConvenancePersonnel,
    OCMAR_Pre_Examens,
    OCMAR_Pre_Autres,
    OCMAR_Pre_FormationEtConcours,
    OCMAR_Pre_Syndicat,
    OCMAR_Pre_FunctionsElectives,
    OCMAR_Pre_ReunionsInternes,
    OCMAR_Pre_SortiePedagogique,
    OCMAR_Pre_ActiviteSportive,
    OCMAR_Pre_ActiviteCulturelle,
    OCMAR_Pre_Metierama,
    // Ordinal 15. A new motive goes after it, since inserting one earlier would shift the stored
    // values that follow.
    OCMAR_Pre_Stage
};
// Fifteen motives plus the user, or OCMAR_Pre_Stage + 1. It is a literal, so adding an origin does
// not raise it.
inline constexpr int NombreOriginesMotifAbsenceRessource = 16;
// One name for each enumerator, in the same order.
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMotifAbsenceRessource, u"OCMAR_Utilisateur",
                          u"OCMAR_Pre_Maladie", u"OCMAR_Pre_GardeEnfant",
                          u"OCMAR_Pre_EvenementFamilial", u"OCMAR_Pre_ConvenancePersonnel",
                          u"OCMAR_Pre_Examens", u"OCMAR_Pre_Autres",
                          u"OCMAR_Pre_FormationEtConcours", u"OCMAR_Pre_Syndicat",
                          u"OCMAR_Pre_FunctionsElectives", u"OCMAR_Pre_ReunionsInternes",
                          u"OCMAR_Pre_SortiePedagogique", u"OCMAR_Pre_ActiviteSportive",
                          u"OCMAR_Pre_ActiviteCulturelle", u"OCMAR_Pre_Metierama",
                          u"OCMAR_Pre_Stage")
