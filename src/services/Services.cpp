/*
 * Starts the business services by calling the registration function of each unit in a fixed order,
 * then declares the whole layer started.
 */
#include "services/Services.h"

#include "services/calendrier/ExceptionsPeriodeCalendrier.h"
#include "services/calendrier/ServiceGestionDEP.h"
#include "services/classes/ServiceClasse.h"
#include "services/classes/ServicePartition.h"
#include "services/cours/APICoursNormal.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/parties/ExceptionsLienParties.h"
#include "services/parties/ServicePartieDeClasse.h"
#include "services/socle/IndividuAuteurCS.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "core/socle/CouchesDemarrees.h"

void InitialiserServicesMetier() {
    DeclarerResultatBase();
    DeclarerSerialisateursArticles();
    DeclarerIndividuAuteurCS();
    DeclarerRefusServices();
    DeclarerRefusParametres();
    DeclarerRefusAPICoursNormal();
    DeclarerRefusPartitions();
    DeclarerRefusClasses();
    DeclarerErreursLienParties();
    DeclarerRefusPartiesDeClasse();
    TServiceGestionDEP::DeclarerRefus();
    DeclarerRefusPeriodesCalendrier();
    DeclarerErreursInfoBase();
    // Stays last: the layer must not be announced before the registrations above have all
    // returned. If one of them throws, this line is not reached and the layer is not declared
    // started. A new unit's registration therefore goes above it.
    DeclarerCoucheDemarree(QStringLiteral("services"));
}
