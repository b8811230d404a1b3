/*
 * Instantiates the list of places once, matching the header's extern template declaration.
 */
#include "school/cours/ListePlaceEtDuree.h"

template class TypeListe<TypePlaceEtDuree>;
