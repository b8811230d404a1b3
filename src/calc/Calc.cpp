#include "calc/Calc.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserCalc() { DeclarerCoucheDemarree(QStringLiteral("calc")); }
