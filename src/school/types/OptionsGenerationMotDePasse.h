/*
 * Lists five password rules as one-byte ordinals, and gives the type-information layer their names
 * and range along with the set type built on them.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The rules a password obeys; stored as a Cardinal with bit n for value n.
enum TypeOptionGenerationMotDePasse : uint8_t {
    // Reordering the rules changes what a stored Cardinal means: a letter plus mixed case is 1 + 8
    // = 9.
    OGMDP_AvecAuMoinsUneLettre,
    OGMDP_AvecAuMoinsUnChiffre,
    OGMDP_AvecAuMoinsUnCaractereSpecial,
    OGMDP_AvecMelangeMinusculeMajuscule,
    OGMDP_AvecControleIdentifiantDifferent
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionGenerationMotDePasse, u"OGMDP_AvecAuMoinsUneLettre",
                          u"OGMDP_AvecAuMoinsUnChiffre", u"OGMDP_AvecAuMoinsUnCaractereSpecial",
                          u"OGMDP_AvecMelangeMinusculeMajuscule",
                          u"OGMDP_AvecControleIdentifiantDifferent")
using TypeOptionsGenerationMotDePasse =
    TEnsembleDe<TypeOptionGenerationMotDePasse, OGMDP_AvecAuMoinsUneLettre,
                OGMDP_AvecControleIdentifiantDifferent>;
// The bounds are the first and last ordinals, so they move with the list.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsGenerationMotDePasse, TypeOptionGenerationMotDePasse, 0, 4)
using TMethodesOptionsGenerationMotDePasse = TMethodesSetOf<TypeOptionsGenerationMotDePasse>;
