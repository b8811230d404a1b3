/*
 * Forwards changes to the certificate settings to the ParametresBrevet block of the base, one
 * setter per operation, and publishes these operations through a generic proxy to the clients
 * named by TypesClientsServicesMetier.
 */
#include "services/parametres/ServiceParametresBrevet.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/requetes/RequetesCalculMoyenne.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceParametresBrevet::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresBrevet>(), TypesClientsServicesMetier, false));
}

void TServiceParametresBrevet::ModifierArrondiGeneral(TypeArrondi AArrondiGeneral) {
    BaseViVur()->ParametresBrevet->SetArrondiGeneral(AArrondiGeneral);
}

// The mark that reaches the block can differ from ASeuil, because RequetesCalculMoyenne rounds it
// on the way. A caller that needs the value kept must read it back from the block, not reuse its
// argument.
void TServiceParametresBrevet::ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre,
                                                                TypeNote ASeuil) {
    BaseViVur()->ParametresBrevet->SetSeuilAffectationMaitrise(
        AGenre, BaseViVur()->RequetesCalculMoyenne->ArrondirNote(ASeuil));
}

void TServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts(bool AValeur) {
    BaseViVur()->ParametresBrevet->SetMasquerMatiereHistoireDesArts(AValeur);
}

void TServiceParametresBrevet::ModifierModeCalculEPSBrevet(TypeModeCalculEPSBrevet AMode) {
    BaseViVur()->ParametresBrevet->SetModeCalculEPSBrevet(AMode);
}
