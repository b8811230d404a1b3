/*
 * Starts the data units in a fixed order, tables first, and declares the layer started only after
 * the last one has returned.
 */
#include "data/Data.h"

#include "core/socle/CouchesDemarrees.h"
#include "data/fichier/ExceptionsFichier.h"
#include "data/net/NetException.h"
#include "data/parametres/Parametres.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/verification/OptionsVerification.h"

void InitialiserData() {
    InitialiserTables();
    InitialiserParametres();
    InitialiserVerification();
    InitialiserNet();
    InitialiserFichier();
    DeclarerCoucheDemarree(QStringLiteral("data"));
}
