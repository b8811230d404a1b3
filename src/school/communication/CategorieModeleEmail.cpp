/*
 * Converts a template category to its stored ordinal through the range-checking
 * EnumereVersCardinal.
 */
#include "school/communication/CategorieModeleEmail.h"

#include "school/viescolaire/EnumereVersCardinal.h"

int32_t CategorieModeleMailVersEntier(TypeCategorieModeleMail ACategorie) {
    return int32_t(EnumereVersCardinal(ACategorie));
}
