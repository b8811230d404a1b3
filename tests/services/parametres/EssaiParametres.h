#pragma once

// A school base with its services as the registry makes them, a partner standing for the
// stored form's journal of one block, and snapshots of the whole base.

#include "services/registre/RegistreServicesVuz.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"

#include "data/base/ServicesBase.h"
#include "data/parametres/PartenaireEssai.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

struct TEssaiParametres : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TListeProxiesServicesInvocables &Liste = *Interlocuteur->GetListeProxies();
    TPtr<TPartenaireEssai> Journal = Creer<TPartenaireEssai>();
    TParametresBase *BlocJournalise = nullptr;

    TEssaiParametres() {
        Base->SetListeProxies(&Liste);
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    ~TEssaiParametres() override {
        if (BlocJournalise) BlocJournalise->SetPersistance(nullptr);
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
    void Journaliser(TParametresBase &ABloc) {
        BlocJournalise = &ABloc;
        Journal->Attacher(ABloc);
    }
    template <class I> TPtr<I> Service() const { return DonnerService<I>(*Base); }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};
