#include "services/Services.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserServicesMetier() { DeclarerCoucheDemarree(QStringLiteral("services")); }
