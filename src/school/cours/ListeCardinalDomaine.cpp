/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "school/cours/ListeCardinalDomaine.h"

template class TypeListe<TypeCardinalDomaine>;
