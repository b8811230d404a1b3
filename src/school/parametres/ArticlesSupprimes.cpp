/*
 * Defines the members that may destroy tables here because unique_ptr's deleter needs the complete
 * table type.
 */
#include "school/parametres/ArticlesSupprimes.h"

#include "data/tables/references/XiClientServeur.h"

TArticlesSupprimes::TArticlesSupprimes() = default;

TArticlesSupprimes::~TArticlesSupprimes() = default;

void TArticlesSupprimes::Vider() { FTables.clear(); }
