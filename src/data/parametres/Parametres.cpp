/*
 * Runs the parameter units' two declarations in order, format interfaces before parameter classes.
 */
#include "data/parametres/Parametres.h"

#include "data/parametres/CustomParametre.h"
#include "data/parametres/FormatsParametresBase.h"

void InitialiserParametres() {
    DeclarerInterfacesFormatsParametresBase();
    DeclarerParametres();
}
