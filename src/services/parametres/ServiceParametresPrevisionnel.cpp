/*
 * Stores the forecast settings through a pointer to IParametresPrevisionnelRW obtained at
 * construction. Each operation makes a single setter call with the value it received; no operation
 * reads or adjusts another setting.
 */
#include "services/parametres/ServiceParametresPrevisionnel.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresPrevisionnel.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// Base classes are initialised before fields, so BaseViVur() is usable when FParametres is set.
// The pointer is then kept for the service's life and not looked up again.
TServiceParametresPrevisionnel::TServiceParametresPrevisionnel(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresPrevisionnelRW>(BaseViVur()->ParametresPrevisionnel)) {}

// The generic proxy takes the operations from the interface description, so a new operation needs
// no line here.
void TServiceParametresPrevisionnel::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresPrevisionnel>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool AValeur) {
    FParametres->SetCalculParClassePrev(AValeur);
}

// Hands over the complete set of hidden columns: a caller that wants to hide one more column
// passes the existing ones along with it.
void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(
    const TypeOptionsColService &AColsMasquees) {
    FParametres->SetColsMasquees(AColsMasquees);
}

void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AValeur) {
    FParametres->SetAffecterServicesSansDiscipline(AValeur);
}

void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool AValeur) {
    FParametres->SetTenirCompteIndisposRepartition(AValeur);
}

// The total is handed on as a double, without rounding or a check against the other totals.
void TServiceParametresPrevisionnel::ModifierTotalDGH(double AValeurTotalDGH) {
    FParametres->SetValeurTotalDGH(AValeurTotalDGH);
}

void TServiceParametresPrevisionnel::ModifierTotalHS(double AValeurTotalHS) {
    FParametres->SetValeurTotalHS(AValeurTotalHS);
}

// The class and group defaults are two separate settings; changing one leaves the other as it was.
void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t AValeur) {
    FParametres->SetNombreElevesParClasseParDefaut(AValeur);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t AValeur) {
    FParametres->SetNombreElevesParGroupeParDefaut(AValeur);
}

void TServiceParametresPrevisionnel::ModifierTotalIMP(double AValeurTotalIMP) {
    FParametres->SetValeurTotalIMP(AValeurTotalIMP);
}
