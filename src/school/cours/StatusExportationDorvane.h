/*
 * Declares a course's export decision and the remarks that go with it as two enumerations, each
 * paired with a set type running from its first enumerator to its last. The registrations give
 * both enumerations, and both sets, the names and bounds the type-information layer works with.
 * For each enumeration the enumerators, the set's last bound and the list of names must change
 * together.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The export status of a course towards the school-management program, and the remarks of that
// export. Ordinals are the stored values.
enum TypeStatusExportationDorvane : uint8_t {
    SDv_ExporterNotation,
    SDv_ExporterTAV,
    SDv_NonExporte,
    SDv_ExporterSeulementNotation
};
using TypeStatutsExportationDORVANE =
    TEnsembleDe<TypeStatusExportationDorvane, SDv_ExporterNotation, SDv_ExporterSeulementNotation>;
// Names follow the enumerators one for one: SDv_NonExporte is third in both, ordinal 2. The set's
// 0 and 3 are the lowest and highest ordinals.
TAV_INFO_TYPE_ENUMERATION(TypeStatusExportationDorvane, u"SDv_ExporterNotation", u"SDv_ExporterTAV",
                          u"SDv_NonExporte", u"SDv_ExporterSeulementNotation")
TAV_INFO_TYPE_ENSEMBLE(TypeStatutsExportationDORVANE, TypeStatusExportationDorvane, 0, 3)

enum TypeInfoComplementaireDorvane : uint8_t {
    TICD_NonExportable_ModeRepartition,
    // Distribution mode, missing pupils and missing teacher each have a full and a partial value,
    // so a test for one of these causes has to look for both.
    TICD_PartiellementNonExportable_ModeRepartition,
    TICD_NonExportable_RessourceMalPreciseePere,
    TICD_NonExportable_RessourceMalPreciseeSimple,
    TICD_NonExportable_NonPlaceExportService,
    TICD_NonExportable_NonPlaceNonExporte,
    TICD_NonExportable_SansEleves,
    TICD_PartiellementNonExportable_SansEleves,
    TICD_NonExportable_SansProfesseur,
    TICD_PartiellementNonExportable_SansProfesseur,
    TICD_ADetailler_Periodes,
    TICD_ADetailler_Groupes,
    TICD_ADetailler_AfficherFils,
    // A new remark belongs after this one; inserted higher, it would renumber the stored ordinals
    // below it.
    TICD_NonExportable_CoEnseignement
};
using TypeInfosComplementairesDorvane =
    TEnsembleDe<TypeInfoComplementaireDorvane, TICD_NonExportable_ModeRepartition,
                TICD_NonExportable_CoEnseignement>;
// Fourteen names for ordinals 0 to 13, hence the set's upper bound of 13.
TAV_INFO_TYPE_ENUMERATION(TypeInfoComplementaireDorvane, u"TICD_NonExportable_ModeRepartition",
                          u"TICD_PartiellementNonExportable_ModeRepartition",
                          u"TICD_NonExportable_RessourceMalPreciseePere",
                          u"TICD_NonExportable_RessourceMalPreciseeSimple",
                          u"TICD_NonExportable_NonPlaceExportService",
                          u"TICD_NonExportable_NonPlaceNonExporte",
                          u"TICD_NonExportable_SansEleves",
                          u"TICD_PartiellementNonExportable_SansEleves",
                          u"TICD_NonExportable_SansProfesseur",
                          u"TICD_PartiellementNonExportable_SansProfesseur",
                          u"TICD_ADetailler_Periodes", u"TICD_ADetailler_Groupes",
                          u"TICD_ADetailler_AfficherFils", u"TICD_NonExportable_CoEnseignement")
TAV_INFO_TYPE_ENSEMBLE(TypeInfosComplementairesDorvane, TypeInfoComplementaireDorvane, 0, 13)
