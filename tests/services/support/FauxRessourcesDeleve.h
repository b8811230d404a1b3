#pragma once

// A membership service for the tests of the services that call it: every operation refuses
// until a test's fake overrides the ones it expects.

#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ExceptionsServices.h"

class TFauxRessourcesDeleveBase : public TServiceDizudo, public IServiceGestionRessourcesDeleve {
    TAV_INTERFACES(TFauxRessourcesDeleveBase, TServiceDizudo, IServiceGestionRessourcesDeleve)
    TAV_CLASSE(TFauxRessourcesDeleveBase, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    using O = TypeOptionsChangementRessourcesDEleve;
    using T = std::span<const uint32_t>;
    void AffecterLEleveALaClasseEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime, O,
                                              TIntervalDatetimeDynArray &) override {
        Refuser();
    }
    TPtr<IResultat>
    AffecterTableauDElevesALaClasseEntreLesDates(T, uint32_t, TDateTime, TDateTime, O,
                                                 TypeOptionOperationTableau) override {
        Refuser();
    }
    void AffecterLEleveALaClasseSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat>
    AffecterTableauElevesALaClasseSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                               TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDeSesClassesEntreLesDates(uint32_t, TDateTime, TDateTime, O) override {
        Refuser();
    }
    TPtr<IResultat>
    EnleverTableauDElevesDeSesClassesEntreLesDates(T, TDateTime, TDateTime, O,
                                                   TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDeSesClassesSurLeDomaine(uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat> ViderTableauPartiesEntreLesDates(T, TDateTime, TDateTime, O,
                                                     TypeOptionOperationTableau) override {
        Refuser();
    }
    TPtr<IResultat>
    AffecterTableauDEleveALaPartieEntreLesDates(T, uint32_t, TDateTime, TDateTime, O,
                                                TypeOptionOperationTableau) override {
        Refuser();
    }
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t, uint32_t, TDateTime, TDateTime,
                                              O) override {
        Refuser();
    }
    void TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(TDateTime, TDateTime,
                                                                   TDateTime) override {
        Refuser();
    }
    void SupprimerLesPartiesVidesDv() override { Refuser(); }
    void ChangerLEleveDePartieEntreLesDates(uint32_t, uint32_t, uint32_t, TDateTime, TDateTime,
                                            O) override {
        Refuser();
    }
    void EnleverLEleveDeLaPartieSurLeDomaine(uint32_t, uint32_t, TypeNumerosCycles, O) override {
        Refuser();
    }
    TPtr<IResultat>
    EnleverTableauDElevesDeLaPartieSurLeDomaine(T, uint32_t, TypeNumerosCycles, O,
                                                TypeOptionOperationTableau) override {
        Refuser();
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionRessourcesDeleve::IID));
    }

private:
    [[noreturn]] static void Refuser() {
        throw EOperationNonApplicable(QStringLiteral("non implémenté"));
    }
};
