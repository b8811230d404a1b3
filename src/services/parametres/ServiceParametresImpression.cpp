/*
 * Stores the print settings through an interface pointer obtained once, at construction. Three of
 * the setters pass their value straight on; the service options first go through
 * OptionsNormalisees, then to the report-card or the mark-statement setter.
 */
#include "services/parametres/ServiceParametresImpression.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresImpression.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// Works on a copy, in two exclusive cases. {OIS_Tout, OIS_AuMoinsUneNote} becomes {OIS_Tout}: the
// broad option wins. An empty set becomes {OIS_Tout}. A set holding just one of the two kinds
// comes back unchanged, so normalising twice gives the same result as once.
TypeOptionsImpressionService OptionsNormalisees(const TypeOptionsImpressionService &AOptions) {
    TypeOptionsImpressionService auMoinsUne;
    // Relies on the enumerators between these two bounds being consecutive and all of the "at
    // least one" kind; another option inserted between them would be removed along with OIS_Tout.
    for (int o = OIS_AuMoinsUneNote; o <= OIS_AuMoinsUneAnnoNonRendu; ++o)
        auMoinsUne.Inclure(TypeOptionImpressionService(o));
    TypeOptionsImpressionService r = AOptions;
    const bool unAuMoins = !(AOptions * auMoinsUne).EstVide();
    if (AOptions.Contient(OIS_Tout) && unAuMoins)
        r = r - auMoinsUne;
    else if (!AOptions.Contient(OIS_Tout) && !unAuMoins)
        r.Inclure(OIS_Tout);
    return r;
}

TServiceParametresImpression::TServiceParametresImpression(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresImpressionRW>(BaseViVur()->ParametresImpression)) {}

void TServiceParametresImpression::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresImpression>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AValeur) {
    FParametres->SetImprimerMoyenneGenerale(AValeur);
}

void TServiceParametresImpression::ModifierAlarmeSurNombrePages(bool AAlarme) {
    FParametres->SetAlarmeSurNombrePages(AAlarme);
}

void TServiceParametresImpression::ModifierSeuilAlarmeSurNombrePages(uint32_t ASeuilAlarme) {
    FParametres->SetSeuilAlarmeNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierOptionsImpressionService(
    TypeGenreImpression AGenreImpression, TypeGenreImpressionService AGenreImpressionService,
    const TypeOptionsImpressionService &AOptions) {
    const TypeOptionsImpressionService options = OptionsNormalisees(AOptions);
    // Any value other than GI_Bulletin takes the mark-statement branch.
    if (AGenreImpression == GI_Bulletin)
        FParametres->SetOptionsImpressionServiceBulletin(AGenreImpressionService, options);
    else
        FParametres->SetOptionsImpressionServiceReleve(AGenreImpressionService, options);
}
