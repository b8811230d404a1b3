#include "calc/rencontres/FauxServiceRencontre.h"

#include "school/BaseEcoleEssai.h"

namespace {

// The grid's writes made on the table itself.
struct TInstallationFausse {
    TPtr<TFauxServiceRencontre> Service;
    explicit TInstallationFausse(TBaseEcoleEssai &ABase)
        : Service(TFauxServiceRencontre::Installer(ABase)) {}
};

} // namespace

#define TAV_ESSAI_RESOLUTEUR_RENCONTRE TEssaiResoluteurRencontre
#define TAV_INSTALLATION_SERVICE_RENCONTRE TInstallationFausse
#include "calc/rencontres/CasResoluteurRencontre.h"
