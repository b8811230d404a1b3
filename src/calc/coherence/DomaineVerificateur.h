#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/Domaine.h"
#include "school/occupation/TypesDisponibilite.h"

#include <array>
#include <cstdint>

class TVRessource;
class TVEchec;

// One week domain of a resource, filed in its domain pool: the courses it holds in those
// weeks and the places its unavailabilities (and those its service or team adds) leave free
// in week A and week B. The check here is the capacity one: the charge of each week kind
// must fit in the free places, weekly courses taking places in both weeks.
class TVTypeDomaine : public TVElementDeRessource {
public:
    TVTypeDomaine(TVRessource *ARessource, TypeDomaine ADomaine);

    // False when none of the resource's retained courses meets the domain.
    bool InitialisationSession();
    // False with a failure filed in the driver's pool.
    bool SessionStandard();
    void Reinitialisation();
    void CollecteInfosEchec(TVEchec &ATEchec) const;

    TypeDomaine Domaine() const { return FDomaine; }
    const TVListe &Cours() const { return FListeCours; }
    // Free places in week A ([0]) and week B ([1]), occurrences counted.
    const std::array<int32_t, 2> &PlacesLibres() const { return FPlacesLibres; }
    uint32_t Charge(TypeGenrePeriode AFrequence) const { return FCharges[size_t(AFrequence)]; }
    uint32_t ChargePoids(TypeGenrePeriode AFrequence) const {
        return FChargesPoids[size_t(AFrequence)];
    }

    // The charge left unplaced when courses of those charges go into those free places: the
    // largest shortfall of week A, week B, the weekly courses over the smaller week and the
    // either-week courses over what both weeks leave.
    static uint32_t ChargeNonPlacee(const std::array<int32_t, 2> &APlacesLibres,
                                    const std::array<uint32_t, 4> &ACharges);

private:
    TypeDomaine FDomaine;
    TVListe FListeCours;
    std::array<int32_t, 2> FPlacesLibres{};
    std::array<uint32_t, 4> FCharges{};
    std::array<uint32_t, 4> FChargesPoids{};
    bool FInitialise = false;
};
