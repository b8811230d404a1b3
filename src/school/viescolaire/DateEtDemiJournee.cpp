/*
 * Instantiates TypeEnsemble for TypeDateEtDemiJournee once, matching the header's extern
 * declaration.
 */
#include "school/viescolaire/DateEtDemiJournee.h"

template class TypeEnsemble<TypeDateEtDemiJournee>;
