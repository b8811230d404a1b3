#pragma once

#include "calc/contraintes/ContrainteTransitoireGlobale.h"
#include "calc/noyau/ContexteContraintesCours.h"

#include <array>
#include <cstdint>
#include <vector>

// Two subjects of a class that must follow each other: the course keeps only the half-days
// (or whole days) just before or just after one a cousin of the pair fills, free half-days of
// the school skipped; a half-day between two filled ones (a sandwich) leaves only such
// half-days in its cycle. A cycle without a cousin of the pair is not constrained.
class TContrainteSuccessionImposee : public TContrainteTransitoireGlobale {
public:
    TContrainteSuccessionImposee(TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple);

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // Parts of a working day: the morning, the afternoon, the whole day.
    static constexpr uint32_t PartieMatin = 0, PartieSoir = 1, PartieJournee = 2;
    // A half-day reached by a chain; Enroule: across an end of the cycle.
    struct TDemiJourneeChaine {
        uint32_t Jour;
        uint32_t Partie;
        bool Enroule;
        friend bool operator==(const TDemiJourneeChaine &, const TDemiJourneeChaine &) = default;
    };
    // From (AJour, APartie) towards AAvant false (forward) or true: the free half-days next to
    // it followed by the first that is not free, or back at the start when all are.
    std::vector<TDemiJourneeChaine> Chaine(uint32_t AJour, uint32_t APartie, bool AAvant) const;
    bool EstDemiJourneeLibre(uint32_t AJour, uint32_t APartie) const;
    bool ParJoursEntiers() const { return FParJoursEntiers; }

private:
    TDemiJourneeChaine Pas(uint32_t AJour, uint32_t APartie, bool AAvant) const;

    // Per working day and part: [0] the cycles a cousin of the pair fills it, [1] the same
    // for weekly cousins only, read when a chain crosses an end of the cycle.
    std::array<std::array<std::array<TypeDomaine, 2>, 3>, NombreJoursContexte> FDomaineRempli{};
    TypeDomaine FDomaineAvecCousins;
    bool FParJoursEntiers = false;
};
