/*
 * Starts the layer: its factories are registered before it is declared started.
 */
#include "queries/Queries.h"

#include "core/socle/CouchesDemarrees.h"
#include "queries/FabriquesRequetesDessus.h"

void InitialiserQueries() {
    EnregistrerFabriquesRequetesDessus();
    DeclarerCoucheDemarree(QStringLiteral("queries"));
}
