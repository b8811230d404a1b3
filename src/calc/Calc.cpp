#include "calc/Calc.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserCalc() {
    DeclarerExceptionsServices();
    DeclarerRefusSuppressionRessources();
    DeclarerCoucheDemarree(QStringLiteral("calc"));
}
