/*
 * Puts a test base in service and takes it out again, the destructor undoing the constructor's
 * steps in reverse order.
 */
#include "services/support/BaseServieEssai.h"

#include "services/registre/RegistreServicesVuz.h"

#include "core/services/ListeProxiesServicesInvocables.h"

TBaseServie::TBaseServie() : Interlocuteur(Creer<TInterlocuteur>(FonctionHoteServices)) {
    Base->SetListeProxies(Interlocuteur->GetListeProxies());
    Interlocuteur->Activer(true);
    InstancierServicesVuz(*Interlocuteur, *Base);
}

TBaseServie::~TBaseServie() {
    RetirerServicesVuz(*Base);
    Interlocuteur->Activer(false);
    // Detached while Interlocuteur still exists, as members are destroyed after this body.
    Base->SetListeProxies(nullptr);
}
