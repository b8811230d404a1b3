/*
 * Declares the competence element, then the "stored" layer as started.
 */
#include "stored/Stored.h"

#include "stored/notation/ElementCompetenceCS.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserStored() {
    DeclarerElementCompetenceCS();
    DeclarerCoucheDemarree(QStringLiteral("stored"));
}
