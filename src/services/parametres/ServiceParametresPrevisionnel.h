/*
 * Declares the service for the forecast settings: calculation switches, hidden columns, totals and
 * default pupil numbers. The macro list is the source of the interface, and the class repeats its
 * operations as overrides. The operations share the one settings interface held in FParametres,
 * and none needs another to be called before it.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/PreferencesPrev.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Naming the type is enough to declare the field, so code that includes this header does not
// depend on the settings header.
struct IParametresPrevisionnelRW;

// The settings of the next year's forecast.
#define TAV_METHODES_IServiceParametresPrevisionnel(METHODE)                                       \
    METHODE(void, ModifierCalculParClassePrevDesPreferences, (ENTREE, bool, AValeur))              \
    METHODE(void, ModifierColsMasqueesDesPreferences,                                              \
            (CONST, TypeOptionsColService, AColsMasquees))                                         \
    METHODE(void, ModifierAffecterServicesSansDiscipline, (ENTREE, bool, AValeur))                 \
    METHODE(void, ModifierTenirCompteIndisposRepartition, (ENTREE, bool, AValeur))                 \
    METHODE(void, ModifierTotalDGH, (ENTREE, double, AValeurTotalDGH))                             \
    METHODE(void, ModifierTotalHS, (ENTREE, double, AValeurTotalHS))                               \
    METHODE(void, ModifierNombreElevesParClasseParDefaut, (ENTREE, uint32_t, AValeur))             \
    METHODE(void, ModifierNombreElevesParGroupeParDefaut, (ENTREE, uint32_t, AValeur))             \
    METHODE(void, ModifierTotalIMP, (ENTREE, double, AValeurTotalIMP))
// The interface is generated from the list above, so a changed signature there must be repeated in
// the class, or override makes the compilation fail.
TAV_INTERFACE_DECRITE(IServiceParametresPrevisionnel, IInterface,
                      "{0A05031C-6129-436D-A8FF-C2120B5E3B20}",
                      TAV_METHODES_IServiceParametresPrevisionnel)

class TServiceParametresPrevisionnel : public TServiceDizudo,
                                       public IServiceParametresPrevisionnel {
    TAV_INTERFACES(TServiceParametresPrevisionnel, TServiceDizudo, IServiceParametresPrevisionnel)
    TAV_CLASSE(TServiceParametresPrevisionnel, TServiceDizudo)
public:
    // Written out instead of inherited, because FParametres has to be obtained from the base while
    // the service is being built.
    TServiceParametresPrevisionnel(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void ModifierCalculParClassePrevDesPreferences(bool AValeur) override;
    // Takes a set by const reference, in line with its CONST entry; the other operations take
    // plain values.
    void ModifierColsMasqueesDesPreferences(const TypeOptionsColService &AColsMasquees) override;
    void ModifierAffecterServicesSansDiscipline(bool AValeur) override;
    void ModifierTenirCompteIndisposRepartition(bool AValeur) override;
    void ModifierTotalDGH(double AValeurTotalDGH) override;
    void ModifierTotalHS(double AValeurTotalHS) override;
    void ModifierNombreElevesParClasseParDefaut(uint32_t AValeur) override;
    void ModifierNombreElevesParGroupeParDefaut(uint32_t AValeur) override;
    void ModifierTotalIMP(double AValeurTotalIMP) override;

protected:
    void DefinirProxies() override;

private:
    // Set in the constructor and used by every setter, so it must refer to the settings block
    // before the first operation is called.
    TPtr<IParametresPrevisionnelRW> FParametres;
};
