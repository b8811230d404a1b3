#include "data/Data.h"

#include "data/parametres/Parametres.h"

void InitialiserData() {
    InitialiserParametres();
}
