/*
 * Declares the service that changes the labels of weeks A and B. The macro list describes the two
 * operations, the interface is generated from it, and the class implements them on the settings
 * interface it holds.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// A forward declaration is enough for the field below; the setters are called in the .cpp, which
// includes the full definition.
struct IParametresLibelleRW;

// The labels of the fortnight weeks.
#define TAV_METHODES_IServiceParametresLibelle(METHODE)                                            \
    METHODE(void, ModifierLibelleSemaineA, (CONST, QString, AValeur))                              \
    METHODE(void, ModifierLibelleSemaineB, (CONST, QString, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresLibelle, IInterface,
                      "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}",
                      TAV_METHODES_IServiceParametresLibelle)

class TServiceParametresLibelle : public TServiceDizudo, public IServiceParametresLibelle {
    TAV_INTERFACES(TServiceParametresLibelle, TServiceDizudo, IServiceParametresLibelle)
    TAV_CLASSE(TServiceParametresLibelle, TServiceDizudo)
public:
    TServiceParametresLibelle(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    // The label comes by const reference, matching the CONST entry in the list.
    void ModifierLibelleSemaineA(const QString &AValeur) override;
    void ModifierLibelleSemaineB(const QString &AValeur) override;

protected:
    void DefinirProxies() override;

private:
    TPtr<IParametresLibelleRW> FParametres;
};
