/*
 * Stores a course, then repairs the records that depend on it. The write comes first and the
 * course's number leads to its council, then to that council's session. The later steps work on
 * the whole council or session, not just on this course.
 */
#include "services/conseils/EcritureCoursConseil.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesGroupesEtConseils.h"

#include "calc/contrats/ServiceConseilDeClasse.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"

#include "data/base/ServicesBase.h"

void EcrireCoursConseil(TBaseViVur &ABase, uint32_t ANumeroCours, TypeCours &ACours) {
    DonnerService<IServiceCoursBasNiveau>(ABase)->DoModifierCours(ANumeroCours, ACours);
    // A result of 0 means the course belongs to no council, so there is no session to repair.
    const uint32_t conseil = ABase.XiConseilDeClasse->ConseilDuCours(ANumeroCours);
    if (conseil == 0) return;
    const uint32_t session = ABase.XiConseilDeClasse->GetNumeroSession(conseil);
    DonnerService<IServiceConseilDeClasse>(ABase)->SupprimerMaintiensDeCoursSousConseil(conseil,
                                                                                        false);
    DonnerService<IServiceRelationCoursEtiquette>(ABase)->SupprimerPourTousCoursNonAnnules(
        ABase.RequetesDomaineSessionConseil->DomaineDeLaSession(session));
    // The removal has to run before the creation below, otherwise it would take away the rows just
    // made.
    DonnerService<IServiceSessionConseil>(ABase)
        ->SupprimerMaintiensDeCoursCoEnseignementSousSession(session);
    AccesServiceSubstitut(ABase)->CreerMaintienDeCoursCoEnseignementAnnuleParSession(session);
}
