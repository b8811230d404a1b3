/*
 * Throws EInvalidInsert with a translated message, for an insertion that needs a combiner and has
 * none.
 */
#include "core/containers/Mapping.h"

#include "core/text/ChaineRessource.h"

TAV_RESSOURCE(Mapping, RS_CombineurAbsent, "Combineur non fourni, doublons interdits")

void LeverCombineurAbsent() { throw EInvalidInsert(ChargerChaineRessourceTraduite(Mapping_RS_CombineurAbsent)); }
