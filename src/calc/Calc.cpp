#include "calc/Calc.h"

#include "calc/conteneurs/TableauIndices.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/socle/CouchesDemarrees.h"

void InitialiserCalc() {
    TTableauIndices::DeclarerMetaInfoClasse();
    InitialiserTracesCalculateur();
    InitialiserProfilsCalcul();
    DeclarerCoucheDemarree(QStringLiteral("calc"));
}
