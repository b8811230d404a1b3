/*
 * Shared fixture for the tests of coefficients, class links and simulations. It registers the
 * three real services in one proxy list on the test base, then adds the teaching rows from which a
 * class link derives its coefficients. Tests act through the service pointers and read results
 * from the base, mostly as a map from subject to coefficient.
 */
#pragma once

#include "services/notation/ServiceCoefficientGeneral.h"
#include "services/notation/ServiceRelationClasseSimulation.h"
#include "services/notation/ServiceSimulation.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/enseignements/Service.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationClasseSimulation.h"

#include "core/services/ListeProxiesServicesInvocables.h"

// The three coefficient services; class 3B taught maths (marked) and French (without marks),
// class 3A maths; a simulation SIM of nobody.
struct TEssaiCoefficients : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoefficientGeneral> Coefficients;
    TPtr<IServiceRelationClasseSimulation> Liens;
    TPtr<IServiceSimulation> Simulations;
    uint32_t Prof = 0, Sim = 0, T1 = 0;

    TEssaiCoefficients() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceCoefficientGeneral>(&Liste, Base.get());
        Creer<TServiceRelationClasseSimulation>(&Liste, Base.get());
        Creer<TServiceSimulation>(&Liste, Base.get());
        Coefficients = Liste.GetService<IServiceCoefficientGeneral>();
        Liens = Liste.GetService<IServiceRelationClasseSimulation>();
        Simulations = Liste.GetService<IServiceSimulation>();
        Prof = Professeur(u"PROF"_s);
        T1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        Service(Maths, Prof, Autre, 0);
        const uint32_t francais = Service(Francais, Prof, Autre, 0);
        TypeService s = Base->XiService->GetExistant(francais);
        // Without marks, French gets no coefficient when class Autre is linked to a simulation;
        // only maths does. A test that needs a French coefficient has to create it.
        s.SansNotes = true;
        Base->XiService->Modifier(francais, s);
        Service(Maths, Prof, Classe, 0);
        Simulations->Creer(0, u"SIM"_s, Sim);
    }
    // The services are released before the list is emptied, and the base drops its pointer to
    // Liste before that member is destroyed.
    ~TEssaiCoefficients() override {
        Coefficients.reset();
        Liens.reset();
        Simulations.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Subject to coefficient, for the simulation.
    QMap<uint32_t, double> CoefficientsDe(uint32_t ASimulation) const {
        QMap<uint32_t, double> r;
        for (const uint32_t n : Base->XiCoefficientGeneral->CoefficientsDeSimulation(ASimulation)) {
            const TypeCoefficientGeneral c = Base->XiCoefficientGeneral->GetExistant(n);
            // Checked before the assignment, because a second coefficient for the same subject
            // would otherwise replace the first in the map and go unnoticed.
            EXPECT_FALSE(r.contains(c.NumeroMatiere)) << "deux coefficients pour une matière";
            r[c.NumeroMatiere] = c.Coefficient;
        }
        return r;
    }
};
