/*
 * Builds the error a correction reports when a service is missing, putting the service name as
 * given into translated text.
 */
#include "verify/tables/ServiceVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ServiceVerification, RS_ServiceAbsent, "Service %s absent")

TPtr<IErreur> ErreurServiceAbsent(const QString &ANomService) {
    return NouvelleErreur(
        Format(ChargerChaineRessourceTraduite(ServiceVerification_RS_ServiceAbsent), ANomService));
}
