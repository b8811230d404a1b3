#include "calc/Calc.h"

#include "calc/conteneurs/TableauIndices.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/socle/CouchesDemarrees.h"

void InitialiserCalc() {
    DeclarerExceptionsServices();
    DeclarerRefusSuppressionRessources();
    TTableauIndices::DeclarerMetaInfoClasse();
    InitialiserTracesCalculateur();
    InitialiserProfilsCalcul();
    DeclarerCoucheDemarree(QStringLiteral("calc"));
}
