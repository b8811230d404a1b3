/*
 * Compiles the cardinal array once and copies values in and out in bulk.
 */
#include "core/conteneurs/ArrayOfCardinal.h"

template class TArrayTypee<uint32_t, TMethodesCardinal>;

TCardinalDynArray TArrayOfCardinal_::ToArray() const {
    return TCardinalDynArray(Elements().begin(), Elements().end());
}

void TArrayOfCardinal_::AjouterTableau(std::span<const uint32_t> AValeurs) {
    // Under ToujoursTrie, adding 3 then 1 to an empty array leaves 1, 3.
    for (const uint32_t v : AValeurs) Ajouter(v);
}
