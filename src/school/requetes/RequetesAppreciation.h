#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TParametresNotation;
class TRequetesCalculMoyenne;
class TRequetesEleve;
class TRequetesServiceNotation;
class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiBulletin;
class TXiClasse;
class TXiFiliere;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationEleve;
class TXiService;

// Which appreciation rows a pupil has in a service, and whether a family of services holds
// any appreciation. Reads only.
class TRequetesAppreciation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAppreciation, TRequetesViVUR)
public:
    // Only the appreciation tables and the services are read; the rest is taken so that the
    // base makes it first.
    TRequetesAppreciation(TXiAppreciation &AAppreciations, TXiService &AServices,
                          TXiAppreciationAnnuelle &AAppreciationsAnnuelles, TXiBulletin &,
                          TXiRelationPeriodeNotationClasse &, TXiRelationPeriodeNotationEleve &,
                          TXiPeriodeNotation &, TParametresAnnee &, TRequetesEleve &,
                          TRequetesCalculMoyenne &, TRequetesServiceNotation &, TXiFiliere &,
                          TXiClasse &, TParametresNotation &);

    // AEnsemble is filled with the rows of the service and, with AAvecSousServices, of its
    // sub-services.
    void AppreciationsDEleveDansService(TypeEnsembleCardinal &AEnsemble, uint32_t AEleve,
                                        uint32_t AService, bool AAvecSousServices) const;
    void AppreciationsAnnuellesDEleveDansService(TypeEnsembleCardinal &AEnsemble, uint32_t AEleve,
                                                 uint32_t AService, bool AAvecSousServices) const;
    // Over the family of the service's root father: a class part finds its group service's
    // and its siblings' appreciations. A service whose father is missing examines the rows
    // of service 0.
    bool ServiceAAppreciations(uint32_t AService) const;

private:
    // The father's father when the father has one, else the father; 0 without father.
    uint32_t NumeroServicePereRacine(uint32_t AService) const;

    TXiAppreciation &FAppreciations;
    TXiService &FServices;
    TXiAppreciationAnnuelle &FAppreciationsAnnuelles;
};
