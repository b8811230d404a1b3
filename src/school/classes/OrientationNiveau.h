/*
 * Describes, as sets of options, what a family request and an orientation decision hold at each
 * stage of the year. Each option enumeration is the element type of a set bounded by its first and
 * last values, and the macros register the names and bounds for serialisation. The arrays at the
 * end hold one entry per stage, so a TypeEtape value serves directly as the index.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

// The two stages of the orientation year. Ordinals are the stored values, as for the
// options below.
enum TypeEtape : uint8_t { Etape1, Etape2 };
TAV_INFO_TYPE_ENUMERATION(TypeEtape, u"Etape1", u"Etape2")

// What a family's orientation request holds.
enum TypeOptionDemandeFamille : uint8_t {
    ODF_AvecSpecialite,
    ODF_AvecOptions,
    ODF_AvecEtablissementDAccueil,
    ODF_AvecCommentaireFamille,
    ODF_AvecAvisConseil,
    ODF_AvecCommentaireCE
};
using TypeOptionsDemandeFamille =
    TEnsembleDe<TypeOptionDemandeFamille, ODF_AvecSpecialite, ODF_AvecCommentaireCE>;
// Names follow ordinal order, and the bounds 0 and 5 are ODF_AvecSpecialite and
// ODF_AvecCommentaireCE. An option added at the end changes the name list, the set's last value
// and the 5 together.
TAV_INFO_TYPE_ENUMERATION(TypeOptionDemandeFamille, u"ODF_AvecSpecialite", u"ODF_AvecOptions",
                          u"ODF_AvecEtablissementDAccueil", u"ODF_AvecCommentaireFamille",
                          u"ODF_AvecAvisConseil", u"ODF_AvecCommentaireCE")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsDemandeFamille, TypeOptionDemandeFamille, 0, 5)

// What an orientation decision holds.
enum TypeOptionDecisionOrientation : uint8_t {
    // Takes ordinal 0, so ODO_AvecSpecialite is 1 where ODF_AvecSpecialite is 0: ordinals cannot
    // be carried from one enumeration to the other.
    ODO_None,
    ODO_AvecSpecialite,
    ODO_AvecOptions,
    ODO_AvecEtablissementDAcceuil,
    ODO_AvecCommentaireConseil,
    ODO_AvecZone,
    ODO_AvecReponseParents
};
using TypeOptionsDecisionOrientation =
    TEnsembleDe<TypeOptionDecisionOrientation, ODO_None, ODO_AvecReponseParents>;
TAV_INFO_TYPE_ENUMERATION(TypeOptionDecisionOrientation, u"ODO_None", u"ODO_AvecSpecialite",
                          u"ODO_AvecOptions", u"ODO_AvecEtablissementDAcceuil",
                          u"ODO_AvecCommentaireConseil", u"ODO_AvecZone", u"ODO_AvecReponseParents")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsDecisionOrientation, TypeOptionDecisionOrientation, 0, 6)

// Per stage, Etape1 first.
using TypeOptionsDemandesFamille = std::array<TypeOptionsDemandeFamille, 2>;
using TypeOptionsDecisionsOrientation = std::array<TypeOptionsDecisionOrientation, 2>;
using TypeNombreDemandesFamille = std::array<int32_t, 2>;
