#include "data/Data.h"

#include "data/tables/ExceptionsXi.h"

void InitialiserData() {
    InitialiserTables();
}
