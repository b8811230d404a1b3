/*
 * Instantiates the list of weeks domains once, for its includers to link against.
 */
#include "school/cours/ListeDomaine.h"

template class TypeListe<TypeDomaine>;
