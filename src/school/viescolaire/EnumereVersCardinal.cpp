/*
 * Raises the range error for the EnumereVersCardinal template, so the translated message is loaded
 * outside the header.
 */
#include "school/viescolaire/EnumereVersCardinal.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(Type_EnumereVersCardinal, RS_ValeurHorsLimites, "Valeur hors limites")

void LeverValeurHorsLimites() {
    throw ERangeError(
        ChargerChaineRessourceTraduite(Type_EnumereVersCardinal_RS_ValeurHorsLimites));
}
