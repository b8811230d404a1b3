// The meeting solver's cases over the product's meeting service, reached through the meetings
// API as the registry sets it up.

#include "services/rencontres/ServicesRencontresEssai.h"

#define TAV_ESSAI_RESOLUTEUR_RENCONTRE TEssaiResoluteurSurServiceRencontre
#define TAV_INSTALLATION_SERVICE_RENCONTRE TServicesRencontresEssai
#include "calc/rencontres/CasResoluteurRencontre.h"
