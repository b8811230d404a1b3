/*
 * Sets up an empty number array with its two options.
 */
#include "core/conteneurs/ArrayOfNumero.h"

TArrayOfNumero::TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie)
    : TArrayOfCardinal_(0u, 100u) {
    SetDoublonsAutorises(ADoublonsAutorises);
    // Runs last and so prevails: false, false ends unsorted with duplicates allowed.
    SetToujoursTrie(AToujoursTrie);
}
