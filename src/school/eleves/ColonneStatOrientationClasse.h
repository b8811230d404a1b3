#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/GenreTailleColonne.h"

#include <array>
#include <cstdint>

// The columns of the classes' orientation statistics. Ordinals are the stored values.
enum TypeColonneStatOrientationClasse : uint8_t {
    ColStatOrientationClasseNiveau,
    ColStatOrientationClasseClasse,
    ColStatOrientationClasseNature,
    ColStatOrientationClasseOrientation,
    ColStatOrientationClasseSpecialite,
    ColStatOrientationClasseEleve,
    ColStatOrientationClasseSexe,
    ColStatOrientationClasseEtablissementOrigine,
    ColStatOrientationClasseZone,
    ColStatOrientationClasseSecteurDActivite,
    ColStatOrientationClasseCSP,
    ColStatOrientationClasseOptions,
    ColStatOrientationClasseCycle,
    ColStatOrientationClasseEtablissement,
    ColStatOrientationClasseOrigine,
    ColStatOrientationClasseReponseCE,
    ColStatOrientationClasseCommentaireCE,
    ColStatOrientationClasseReponseParent
};
TAV_INFO_TYPE_ENUMERATION(
    TypeColonneStatOrientationClasse, u"ColStatOrientationClasseNiveau",
    u"ColStatOrientationClasseClasse", u"ColStatOrientationClasseNature",
    u"ColStatOrientationClasseOrientation", u"ColStatOrientationClasseSpecialite",
    u"ColStatOrientationClasseEleve", u"ColStatOrientationClasseSexe",
    u"ColStatOrientationClasseEtablissementOrigine", u"ColStatOrientationClasseZone",
    u"ColStatOrientationClasseSecteurDActivite", u"ColStatOrientationClasseCSP",
    u"ColStatOrientationClasseOptions", u"ColStatOrientationClasseCycle",
    u"ColStatOrientationClasseEtablissement", u"ColStatOrientationClasseOrigine",
    u"ColStatOrientationClasseReponseCE", u"ColStatOrientationClasseCommentaireCE",
    u"ColStatOrientationClasseReponseParent")
inline constexpr int NombreColonnesStatOrientationClasse =
    ColStatOrientationClasseReponseParent + 1;

// Per column, in the order of the enumeration: the display rank (1 first), whether it is
// shown, and its width per screen-size class.
using TypeTableauRangColonnesOrientation = uint32_t[NombreColonnesStatOrientationClasse];
using TypeTableauVisibliteColonnesOrientation = bool[NombreColonnesStatOrientationClasse];
using TypeLargeursTaillesColonne = std::array<int32_t, NombreGenresTailleColonne>;
using TypeTableauLargeurColonnesOrientation =
    TypeLargeursTaillesColonne[NombreColonnesStatOrientationClasse];
