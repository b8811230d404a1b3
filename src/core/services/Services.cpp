#include "core/services/Services.h"

#include "core/services/SerialisateurParametre.h"

void InitialiserServices() {
    DeclarerSerialisateursParametres();
}
