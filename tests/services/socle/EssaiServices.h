/*
 * Prepares the state shared by the service tests and takes it down in the order its pointers need;
 * derived fixtures add a channel over the same list and base.
 */
#pragma once

#include "services/support/InstantaneBase.h"
#include "services/support/ServiceSallesEssai.h"

#include "school/BaseEcoleEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include "school/classes/Salle.h"

#include <gtest/gtest.h>

// A school base with its proxies list, the test service and three rooms.
struct TEssaiServices : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    // Not an owner: the list keeps the service alive, so the pointer is good only until the list
    // is emptied.
    TServiceSallesEssai *Service = nullptr;
    uint32_t Salles[3] = {};

    TEssaiServices() {
        Base->SetListeProxies(&Liste);
        Service = Creer<TServiceSallesEssai>(&Liste, Base.get()).get();
        // The name comes from the element's place in the array, giving S0, S1 and S2.
        for (uint32_t &s : Salles)
            s = Base->XiSalle->Creer(
                TypeSalle{0, QStringLiteral("S%1").arg(&s - Salles), 1, 30, 0, false, {}, 0});
    }
    ~TEssaiServices() override {
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    TPtr<IServiceSallesEssai> Direct() const { return Liste.GetService<IServiceSallesEssai>(); }
};
