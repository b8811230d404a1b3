/*
 * Declares the one-byte kinds of resource an identifier can name and registers their names for
 * serialisation.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of resource an outside identifier names.
enum TypeGenreRessourceSourceIdentifiant : uint8_t {
    RP_Professeur,
    RP_Groupe,
    RP_Classe,
    RP_Partie,
    RP_Salle,
    RP_Eleve,
    RP_Responsable,
    RP_Personnel,
    RP_Matiere,
    RP_Partition,
    RP_Materiel,
    // The ordinals above, 0 to 10, run parallel to TypeGenreRessource; from here on, 11 to 14,
    // they have no counterpart there.
    RP_MaitreDeStage,
    RP_Inspecteur,
    RP_EleveHistorique,
    RP_EntiteSync
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessourceSourceIdentifiant, u"RP_Professeur", u"RP_Groupe",
                          u"RP_Classe", u"RP_Partie", u"RP_Salle", u"RP_Eleve", u"RP_Responsable",
                          u"RP_Personnel", u"RP_Matiere", u"RP_Partition", u"RP_Materiel",
                          u"RP_MaitreDeStage", u"RP_Inspecteur", u"RP_EleveHistorique",
                          u"RP_EntiteSync")
