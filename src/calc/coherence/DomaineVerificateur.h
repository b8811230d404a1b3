#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/Domaine.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/Diagnostic.h"

#include <array>
#include <cstdint>

class TVRessource;
class TVEchec;

// One week domain of a resource, filed in its domain pool: the courses it holds in those
// weeks and its unavailabilities there (with those its service or team adds). Its session
// runs the driver's ordered zonal tests: the courses packed into the half-day zones under
// the limits each test switches on.
class TVTypeDomaine : public TVElementDeRessource {
public:
    TVTypeDomaine(TVRessource *ARessource, TypeDomaine ADomaine);

    // False when none of the resource's retained courses meets the domain.
    bool InitialisationSession();
    // False with a failure filed in the driver's pool.
    bool SessionStandard();
    void Reinitialisation();
    void CollecteInfosEchec(TVEchec &ATEchec) const;

    // One zonal test under AEnsemble: true when every course finds room, or when the set
    // leaves nothing to check. AReduit: the set less the limits the resource does not have,
    // with the selectors of those it has; a failure is filed with it.
    bool PlacementZonal(const TypeDiagnostics &AEnsemble, TypeDiagnostics &AReduit);

    TypeDomaine Domaine() const { return FDomaine; }
    const TVListe &Cours() const { return FListeCours; }
    TVRessource &Ressource() const { return *FRessource; }
    uint32_t Charge(TypeGenrePeriode AFrequence) const { return FCharges[size_t(AFrequence)]; }
    uint32_t ChargePoids(TypeGenrePeriode AFrequence) const {
        return FChargesPoids[size_t(AFrequence)];
    }
    // A weekly course weighs twice over the fortnight.
    uint32_t GetCharge(bool AbAvecPoids) const;

private:
    // The places closed to every course of the list by the courses' own unavailabilities, and
    // their union with the resource's grid.
    void CalculerIndisponibilitesCours();

    TypeDomaine FDomaine;
    TVListe FListeCours;
    TypeTAVRessource FTavIndispo;
    TypeTAVRessource FTavIndispoCours;
    TypeTAVRessource FTavIndispoRessourceEtCours;
    std::array<uint32_t, 4> FCharges{};
    std::array<uint32_t, 4> FChargesPoids{};
    bool FInitialise = false;
};
