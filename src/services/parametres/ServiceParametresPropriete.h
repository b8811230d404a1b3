/*
 * Declares the service that changes the base's identifier and three of its dates. The interface is
 * generated from the macro list, the class overrides its operations, and they write through the
 * single settings interface held in FParametres.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Declared in the plural, Proprietes, unlike the service and its header; the field below must use
// the same spelling.
struct IParametresProprietesRW;

// The base's identifier and the dates of its declarations.
#define TAV_METHODES_IServiceParametresPropriete(METHODE)                                          \
    METHODE(void, ModifierDateDerniereMAJSMS, (ENTREE, double, ADate))                             \
    METHODE(void, ModifierDateCNIL, (ENTREE, double, ADate))                                       \
    METHODE(void, ModifierDateReceptCNIL, (ENTREE, double, ADate))                                 \
    METHODE(void, ModifierIdentificateurBase, (ENTREE, uint32_t, AIdentificateur))
TAV_INTERFACE_DECRITE(IServiceParametresPropriete, IInterface,
                      "{2C254B93-EB67-457B-B010-343F4A0621FB}",
                      TAV_METHODES_IServiceParametresPropriete)

class TServiceParametresPropriete : public TServiceDizudo, public IServiceParametresPropriete {
    TAV_INTERFACES(TServiceParametresPropriete, TServiceDizudo, IServiceParametresPropriete)
    TAV_CLASSE(TServiceParametresPropriete, TServiceDizudo)
public:
    TServiceParametresPropriete(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    // The three dates share the type double, so the compiler cannot tell one from another: the
    // choice of method alone decides which date is written.
    void ModifierDateDerniereMAJSMS(double ADate) override;
    void ModifierDateCNIL(double ADate) override;
    void ModifierDateReceptCNIL(double ADate) override;
    void ModifierIdentificateurBase(uint32_t AIdentificateur) override;

protected:
    void DefinirProxies() override;

private:
    TPtr<IParametresProprietesRW> FParametres;
};
