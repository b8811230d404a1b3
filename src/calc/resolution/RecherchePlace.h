#pragma once

#include "core/conteneurs/Domaine.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>

#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

class TBaseViVur;
class TTableauDomaine;

// The soft-unavailability diagnostic of a resource kind: when the calculation parameters set
// it aside, the soft unavailabilities of that kind are not applied.
TypeDiagnostic DiagnosticIndisponibiliteSouple(TypeGenreRessource AGenre);

// For one course and a set of cycles, the start places at which it cannot begin: past the
// end of its day, or covering a place where it or one of its resources is unavailable. A
// fixed block of 62 cycles of 21 days of 256 place bits, addressed directly: marking and
// testing allocate nothing. A grid beyond those limits is refused at creation
// (EArgumentInvalide), since its places or days would fall outside the block.
class TRecherchePlace {
public:
    static constexpr uint32_t MaxCycles = 62, MaxJours = 21, MaxPlaces = 256;

    TRecherchePlace(TBaseViVur &ABase, uint32_t ANombrePlaces, uint32_t ANombreJours,
                    TypeDomaine ADomaine, uint32_t ANumeroCours, bool AIgnorerIndisponibilites,
                    bool AModeAutomatique);

    // True when APlace is below 256 and some cycle of ADomaine marks the start impossible.
    bool GetPlaceImpossible(TypeDomaine ADomaine, uint32_t AJour, uint32_t APlace) const;
    // On the cycles of ADomaine within the searched ones, in increasing order.
    void SetPlaceImpossible(TypeDomaine ADomaine, uint32_t AJour, uint32_t APlace, bool AValeur);
    // Only a place below the places per day; the day's bit follows its places.
    void SetPlaceCycleImpossible(uint32_t ACycle, uint32_t AJour, uint32_t APlace, bool AValeur);
    bool JourImpossible(uint32_t ACycle, uint32_t AJour) const;

    uint32_t NumeroCours() const { return FNumeroCours; }
    TypeDomaine DomaineRecherche() const { return FDomaineRecherche; }
    uint32_t NombrePlaces() const { return FNombrePlaces; }
    uint32_t NombreJours() const { return FNombreJours; }

private:
    struct TypeRechercheParCycle {
        std::bitset<32> JoursImpossibles;
        std::array<std::bitset<MaxPlaces>, MaxJours> Jour;
    };
    void AppliquerIndisponibilitesCours(uint32_t ACours);
    void MarquerIndisponibilite(uint32_t ADisponibilite, TypeDomaine ADomaine, uint32_t ADecalage,
                                uint32_t ADuree);

    TBaseViVur &FBase;
    uint32_t FNombrePlaces;
    uint32_t FNombreJours;
    uint32_t FNumeroCours = 0;
    TypeDomaine FDomaineRecherche;
    std::array<TypeRechercheParCycle, MaxCycles + 1> FTableOccupation{};
    bool FModeAutomatique;
    bool FIgnorerIndisponibilites;
};

// Per day of the cycle, the cycles of ADomaine on which the course's own hard
// unavailabilities leave a run of free places as long as the course and the class (its hard
// unavailabilities, and its soft ones unless the calculation parameters set them aside) has
// at least one available place. A course that does not exist, or an empty domain, gives no
// cycle on any day.
std::unique_ptr<TTableauDomaine> ChercherJoursPossibles(TBaseViVur &ABase, uint32_t ANumeroCours,
                                                        uint32_t ANumeroClasse,
                                                        TypeDomaine ADomaine);
