#pragma once

// A school base served by an interlocutor, as its store sets it up, with the registry's
// services made for it on demand and released at the end.

#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

struct TServicesVuzEssai {
    TBaseEcoleEssai &Base;
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TListeProxiesServicesInvocables &Liste = *Interlocuteur->GetListeProxies();

    explicit TServicesVuzEssai(TBaseEcoleEssai &ABase) : Base(ABase) {
        Base.SetListeProxies(&Liste);
        Interlocuteur->Activer(true);
    }
    ~TServicesVuzEssai() {
        RetirerServicesVuz(Base);
        Interlocuteur->Activer(false);
        Base.SetListeProxies(nullptr);
    }
    TServicesVuzEssai(const TServicesVuzEssai &) = delete;
    TServicesVuzEssai &operator=(const TServicesVuzEssai &) = delete;

    void Instancier() { InstancierServicesVuz(*Interlocuteur, Base); }
};
