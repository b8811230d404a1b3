#include "core/services/Services.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/Resultat.h"
#include "core/services/SerialisateurParametre.h"

void InitialiserServices() {
    DeclarerSerialisateursParametres();
    DeclarerResultats();
    TProxyGeneriqueServiceInvocable::DeclarerMetaInfoClasse();
    DeclarerInterlocuteurs();
}
