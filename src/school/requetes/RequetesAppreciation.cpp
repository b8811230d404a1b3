/*
 * Gathers a pupil's appreciations in a service and tells whether a service's family holds any. The
 * ordinary and the annual appreciations live in two tables, each with its own collecting method
 * that replaces the caller's set. The family test first climbs to the top through
 * NumeroServicePereRacine, then goes down again and looks in both tables.
 */
#include "school/requetes/RequetesAppreciation.h"

#include "school/enseignements/Service.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"

TRequetesAppreciation::TRequetesAppreciation(TXiAppreciation &AAppreciations, TXiService &AServices,
                                             TXiAppreciationAnnuelle &AAppreciationsAnnuelles,
                                             TXiBulletin &, TXiRelationPeriodeNotationClasse &,
                                             TXiRelationPeriodeNotationEleve &,
                                             TXiPeriodeNotation &, TParametresAnnee &,
                                             TRequetesEleve &, TRequetesCalculMoyenne &,
                                             TRequetesServiceNotation &, TXiFiliere &, TXiClasse &,
                                             TParametresNotation &)
    : FAppreciations(AAppreciations), FServices(AServices),
      FAppreciationsAnnuelles(AAppreciationsAnnuelles) {}

void TRequetesAppreciation::AppreciationsDEleveDansService(TypeEnsembleCardinal &AEnsemble,
                                                           uint32_t AEleve, uint32_t AService,
                                                           bool AAvecSousServices) const {
    AEnsemble.Clear();
    // The set starts with the service itself, so one loop serves both cases: a single pass without
    // sub-services, one more for each sub-service otherwise.
    TypeEnsembleCardinal services{AService};
    if (AAvecSousServices) services.Add(FServices.SousServices(AService));
    for (const uint32_t s : services)
        AEnsemble.Add(FAppreciations.AppreciationsDEleveEtService(AEleve, s));
}

void TRequetesAppreciation::AppreciationsAnnuellesDEleveDansService(TypeEnsembleCardinal &AEnsemble,
                                                                    uint32_t AEleve,
                                                                    uint32_t AService,
                                                                    bool AAvecSousServices) const {
    AEnsemble.Clear();
    // The service's own annual appreciations are added whatever the flag says; the sub-services
    // only extend them.
    AEnsemble.Add(FAppreciationsAnnuelles.AppreciationsAnnuellesDEleveEtService(AEleve, AService));
    if (AAvecSousServices)
        for (const uint32_t s : FServices.SousServices(AService))
            AEnsemble.Add(FAppreciationsAnnuelles.AppreciationsAnnuellesDEleveEtService(AEleve, s));
}

// Climbs two levels at most. With 30 under 20 and 20 under 10, both 30 and 20 give 10, while 10,
// having no father, gives 0 and not itself.
uint32_t TRequetesAppreciation::NumeroServicePereRacine(uint32_t AService) const {
    const uint32_t pere = FServices.NumeroServicePere(AService);
    if (pere == 0) return 0;
    const uint32_t grandPere = FServices.NumeroServicePere(pere);
    return grandPere ? grandPere : pere;
}

bool TRequetesAppreciation::ServiceAAppreciations(uint32_t AService) const {
    // A missing service answers false before its ancestors are looked up.
    if (!FServices.Get(AService)) return false;
    const uint32_t racine = NumeroServicePereRacine(AService);
    // The search starts from the root and not from AService, so for a service with a father, an
    // appreciation on a sibling is enough to answer true.
    TypeEnsembleCardinal famille{racine};
    famille.Add(FServices.SousServices(racine));
    famille.Add(FServices.ServicesFils(racine));
    // One appreciation of either kind, for any pupil, ends the scan; the annual table is read only
    // when the ordinary one has nothing for that service.
    for (const uint32_t s : famille)
        if (!FAppreciations.AppreciationsDuService(s).isEmpty() ||
            !FAppreciationsAnnuelles.AppreciationsAnnuellesDeService(s).isEmpty())
            return true;
    return false;
}
