/*
 * Builds the services a test base is made from; CreerBase hands the same information, users base,
 * duration tool and holiday file to the bases it makes, with a null notification service.
 */
#include "school/ServicesBaseEssai.h"

#include "school/base/BaseViVur.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/types/FichierVacancesTest.h"
#include "school/types/NotificationChgtTav.h"
#include "school/types/OutilDuree.h"

TServicesBaseEssai::TServicesBaseEssai()
    : OutilDuree(Creer<TOutilDuree>()),
      FichierVacances(Creer<TFichierVacancesTest>(QString()).get()) {}

TPtr<TBaseViVur>
TServicesBaseEssai::CreerBase(TypePaysDistribution APays,
                              const std::function<void(TDictionnaireExtensions &)> &AProcedure) {
    // Written on the shared object, so the country stays set after the call.
    Information->FPays = APays;
    return Creer<TBaseViVur>(0, TPtr<IInformationApplication>(Information.get()),
                             TPtr<IGestionBaseUtilisateurs>(GestionBaseUtilisateurs.get()),
                             OutilDuree, TPtr<INotificationChgtTav>(), FichierVacances, AProcedure);
}
