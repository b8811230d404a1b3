#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The genre of a sanction. Ordinals are the stored values.
enum TypeGenreSanction : uint8_t {
    GS_Avertissement,
    GS_Blame,
    GS_ExclusionTemporaireEtablissement,
    GS_ExclusionTemporaireClasse,
    GS_ExclusionDefinitive,
    GS_Autre_Exclusion,
    GS_ExclusionInternat,
    GS_ExclusionDP,
    GS_Autre_Sanction,
    GS_Responsabilisation,
    GS_MesureConservatoire
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreSanction, u"GS_Avertissement", u"GS_Blame",
                          u"GS_ExclusionTemporaireEtablissement", u"GS_ExclusionTemporaireClasse",
                          u"GS_ExclusionDefinitive", u"GS_Autre_Exclusion", u"GS_ExclusionInternat",
                          u"GS_ExclusionDP", u"GS_Autre_Sanction", u"GS_Responsabilisation",
                          u"GS_MesureConservatoire")
using TypeGenresSanction = TEnsembleDe<TypeGenreSanction, GS_Avertissement, GS_MesureConservatoire>;

// The exclusion genres, with and without the final exclusion.
inline constexpr TypeGenresSanction GenresExclusionAvecDefinitive{
    GS_ExclusionTemporaireEtablissement,
    GS_ExclusionTemporaireClasse,
    GS_ExclusionDefinitive,
    GS_Autre_Exclusion,
    GS_ExclusionInternat,
    GS_ExclusionDP,
    GS_MesureConservatoire};
inline constexpr TypeGenresSanction GenresExclusionSansDefinitive{
    GS_ExclusionTemporaireEtablissement,
    GS_ExclusionTemporaireClasse,
    GS_Autre_Exclusion,
    GS_ExclusionInternat,
    GS_ExclusionDP,
    GS_MesureConservatoire};

// How much of a sanction is suspended. Ordinals are the stored values.
enum TypeGenreSursis : uint8_t {
    GSU_SansSursis,
    GSU_SursisPartiel,
    GSU_SursisTotal,
    GSU_SursisLeve
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreSursis, u"GSU_SansSursis", u"GSU_SursisPartiel",
                          u"GSU_SursisTotal", u"GSU_SursisLeve")

// Who made a sanction kind: the user, or which predefined one. Scoped: its bare names are
// those of the support natures' origins.
enum class TypeOrigineCreationNatureSanction : uint8_t {
    OCNS_Utilisateur,
    OCNS_Pre_Avertissement,
    OCNS_Pre_Blame,
    OCNS_Pre_ExclusionTemporaireEtablissement,
    OCNS_Pre_ExclusionTemporaireClasse,
    OCNS_Pre_ExclusionDefinitive,
    OCNS_Pre_ExclusionInternat,
    OCNS_Pre_ExclusionDP,
    OCNS_Pre_Responsabilisation,
    OCNS_Pre_MesureConservatoire
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNatureSanction, u"OCNS_Utilisateur",
                          u"OCNS_Pre_Avertissement", u"OCNS_Pre_Blame",
                          u"OCNS_Pre_ExclusionTemporaireEtablissement",
                          u"OCNS_Pre_ExclusionTemporaireClasse", u"OCNS_Pre_ExclusionDefinitive",
                          u"OCNS_Pre_ExclusionInternat", u"OCNS_Pre_ExclusionDP",
                          u"OCNS_Pre_Responsabilisation", u"OCNS_Pre_MesureConservatoire")
