/*
 * Checks the rank before asking the table; an empty table gives 0.
 */
#include "data/tables/coeur/IndexCreation.h"

uint32_t TIndexCreation::NumeroDeRang(int32_t ARang) const {
    if (ARang < 1 || ARang > FTable.NombreArticles()) return 0;
    return FTable.NumeroDeRangCreation(ARang);
}
