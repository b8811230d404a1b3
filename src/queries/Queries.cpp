#include "queries/Queries.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserQueries() { DeclarerCoucheDemarree(QStringLiteral("queries")); }
