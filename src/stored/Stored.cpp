#include "stored/Stored.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserStored() { DeclarerCoucheDemarree(QStringLiteral("stored")); }
