/*
 * Raises the translated EInvalidInsert for Concat when a shared key has no combiner.
 */
#include "core/conteneurs/Mapping.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Mapping, RS_CombineurAbsent, "Combineur non fourni, doublons interdits")

void LeverCombineurAbsent() {
    throw EInvalidInsert(ChargerChaineRessourceTraduite(Mapping_RS_CombineurAbsent));
}
