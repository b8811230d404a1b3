#include "data/Data.h"

#include "data/parametres/Parametres.h"
#include "data/tables/ExceptionsXi.h"

void InitialiserData() {
    InitialiserTables();
    InitialiserParametres();
}
