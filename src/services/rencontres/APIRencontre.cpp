/*
 * Forwards operations on rencontres to the base's IServiceRencontreDirect service, with a
 * TBlocageApi on the same base alive around the call. These methods keep no state between calls:
 * the direct service is looked up afresh, and its result or list of refusals reaches the caller
 * unchanged. Deposer goes through Placer instead of reaching the direct service itself.
 */
#include "services/rencontres/APIRencontre.h"

#include "services/cours/BlocageApi.h"
#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"

#include "data/base/ServicesBase.h"

void TAPIRencontre::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRencontre::IID));
}

void TAPIRencontre::Verrouiller(std::span<const uint32_t> ARencontres) {
    // The block must stay a named local: an unnamed temporary would be destroyed at the semicolon,
    // before the service runs.
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceRencontreDirect>(*BaseViVur())->Verrouiller(ARencontres);
}

void TAPIRencontre::Deverrouiller(std::span<const uint32_t> ARencontres) {
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceRencontreDirect>(*BaseViVur())->Deverrouiller(ARencontres);
}

void TAPIRencontre::ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                                   TCardinalDynArray &ARefusees,
                                   const TypeOptionsPoseRencontre &AOptions) {
    // Emptied before anything that can raise, so the caller never reads refusals left from an
    // earlier call.
    ARefusees.clear();
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceRencontreDirect>(*BaseViVur())
        ->ModifierDurees(ARencontres, ADuree, ARefusees, AOptions);
}

bool TAPIRencontre::Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                           uint32_t ADuree, bool AForcer,
                           const TypeOptionsPoseRencontre &AOptions) {
    TBlocageApi blocage(*BaseViVur());
    // The result is computed before blocage is destroyed, so the whole placement runs under the
    // block.
    return DonnerService<IServiceRencontreDirect>(*BaseViVur())
        ->Placer(ANumeroRencontre, AEtat, APlace, ADuree, AForcer, AOptions);
}

bool TAPIRencontre::FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                               bool AForcerVerrous) {
    TBlocageApi blocage(*BaseViVur());
    return DonnerService<IServiceRencontreDirect>(*BaseViVur())
        ->FairePlace(ANumeroRencontre, APlace, ADuree, AForcerVerrous);
}

// Through this service's own Placer, which holds the block.
bool TAPIRencontre::Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre &AOptions) {
    // Passes duration 0 and AForcer false, and returns Placer's answer as is.
    return Placer(ANumeroRencontre, APoser, PlaceHorsGrille, 0, false, AOptions);
}
