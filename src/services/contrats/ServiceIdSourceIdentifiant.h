#pragma once

// The identifiers that outside sources give to the base's resources (one row per source and
// resource), by the operations the deletions, imports and exchanges call.

#include "school/types/GenreRessourceSourceIdentifiant.h"

#include "core/crypto/LoginChiffre.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// CreerOuModifier does nothing for an empty identifier, resource 0 or source 0; otherwise it
// sets the resource's row for the source (clearing its never-match mark) or creates it.
// NeJamaisRapprocher empties the row's identifier and marks it never to be matched; only a
// new identifier or the row's deletion takes the mark away. AffecterIdentifiant first takes
// the identifier from the resource of the same genre that holds it when asked to. The
// partner's preparation makes an identifier for each resource without one and answers the
// row of the last resource handled (0 for none). No operation but AffecterIdentifiant and
// NeJamaisRapprocher opens a transaction of its own.
#define TAV_METHODES_IServiceIdSourceIdentifiant(METHODE)                                          \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRessource),                                     \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource),                        \
            (ENTREE, uint32_t, ANumeroSourceIdentifiant), (CONST, TypeLoginChiffre, AIdentifiant), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerOuModifier, (ENTREE, uint32_t, ANumeroRessource),                           \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource),                        \
            (ENTREE, uint32_t, ANumeroSourceIdentifiant), (CONST, TypeLoginChiffre, AIdentifiant)) \
    METHODE(void, ModifierIdentifiant, (ENTREE, uint32_t, ANumeroIdSourceIdentifiant),             \
            (CONST, TypeLoginChiffre, AIdentifiant))                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroIdSourceIdentifiant))                       \
    METHODE(void, AffecterIdentifiant, (ENTREE, uint32_t, ANumeroSourceIdentifiant),               \
            (ENTREE, uint32_t, ANumeroRessource),                                                  \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource),                        \
            (CONST, TypeLoginChiffre, AIdentifiant), (ENTREE, bool, ASupprimerAffectationAvant))   \
    METHODE(void, NeJamaisRapprocher, (ENTREE, uint32_t, ANumeroSourceIdentifiant),                \
            (ENTREE, uint32_t, ANumeroRessource),                                                  \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource))                        \
    METHODE(uint32_t, PreparerIdentifiantsDeRessourcesPourPartenaire,                              \
            (ENTREE, uint32_t, ANumeroSourceIdentifiant), (OUVERT, uint32_t, ATableauRessources),  \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource))
TAV_INTERFACE_DECRITE(IServiceIdSourceIdentifiant, IInterface,
                      "{6F0A3C81-D24B-4E97-A5B6-98E1C7F2A064}",
                      TAV_METHODES_IServiceIdSourceIdentifiant)
