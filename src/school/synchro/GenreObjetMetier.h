/*
 * Defines the kind of object a component points to and the roles it plays in its entity. The kind
 * selects the table in which the object's number is read, and the roles are kept as a set, so one
 * component can hold several.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a business object that makes up a synchronised entity. Ordinals are the
// stored values.
enum TypeGenreObjetMetier : uint8_t {
    // Ordinal 0, so a zeroed row or key reads as a class until its genre is set.
    OM_Classe,
    OM_PartieDivision,
    OM_Groupe,
    OM_Professeur,
    OM_Eleve,
    OM_Personnel,
    OM_Office365,
    OM_SousFamille,
    OM_Matiere,
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreObjetMetier, u"OM_Classe", u"OM_PartieDivision", u"OM_Groupe",
                          u"OM_Professeur", u"OM_Eleve", u"OM_Personnel", u"OM_Office365",
                          u"OM_SousFamille", u"OM_Matiere")

// The role of a component in its entity.
enum TypeCaracteristiqueComposanteEntiteSync : uint8_t {
    CCES_Proprio,
    CCES_Membre,
    CCES_ElevesDe,
    CCES_ProfsDe,
    CCES_ProfsPrincipauxDe,
    CCES_ResponsablesDe,
    CCES_ElevesDeleguesDe,
    CCES_EstPublic,
    CCES_EstPrive,
    CCES_AccesConsultation,
    CCES_AccesModification,
};
TAV_INFO_TYPE_ENUMERATION(TypeCaracteristiqueComposanteEntiteSync, u"CCES_Proprio", u"CCES_Membre",
                          u"CCES_ElevesDe", u"CCES_ProfsDe", u"CCES_ProfsPrincipauxDe",
                          u"CCES_ResponsablesDe", u"CCES_ElevesDeleguesDe", u"CCES_EstPublic",
                          u"CCES_EstPrive", u"CCES_AccesConsultation", u"CCES_AccesModification")
using TypeCaracteristiquesComposanteEntiteSync =
    TEnsembleDe<TypeCaracteristiqueComposanteEntiteSync, CCES_Proprio, CCES_AccesModification>;
// 0 and 10 are the ordinals of CCES_Proprio and CCES_AccesModification, the bounds of the set
// above; a role added after them must move both upper bounds.
TAV_INFO_TYPE_ENSEMBLE(TypeCaracteristiquesComposanteEntiteSync,
                       TypeCaracteristiqueComposanteEntiteSync, 0, 10)
