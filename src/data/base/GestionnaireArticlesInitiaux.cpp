/*
 * Lets go of the held context before the inherited destruction runs.
 */
#include "data/base/GestionnaireArticlesInitiaux.h"

void TGestionnaireArticlesInitiaux::Destroy() {
    FContexte = nullptr;
    TObjetInterfacable::Destroy();
}
