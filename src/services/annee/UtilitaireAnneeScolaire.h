#pragma once

#include "core/conteneurs/Domaine.h"

#include <cstdint>

// Moves week domains of the old year into a new year that still overlaps it: old week c
// becomes new week c - Decalage, and only new weeks 1 to min(62, N - Decalage) stay, N being
// the new year's last week in the old numbering.
class TUtilitaireAnneeScolaire {
public:
    TUtilitaireAnneeScolaire(bool AActif, int32_t AAncienDernierCycle, int32_t ADecalage,
                             int32_t ANouveauDernierCycle)
        : FActif(AActif), FAncienDernierCycle(AAncienDernierCycle), FDecalage(ADecalage),
          FNouveauDernierCycle(ANouveauDernierCycle) {}

    // False, the domain emptied, when none of its weeks falls in the new year. AEtendre: a
    // domain from old week 1 also covers the weeks gained before it, one up to the old last
    // week those gained after it. AGarderPlein: a result covering the whole new year is the
    // full domain. A full domain, or any with an inactive shifter, is left as it is.
    bool DecalerDomaineSiPossible(TypeDomaine &ADomaine, bool AEtendre, bool AGarderPlein) const;

    int32_t Decalage() const { return FDecalage; }

private:
    // The new year's weeks: [1..min(62, N - Decalage)].
    TypeDomaine AnneeNouvelle() const;

    bool FActif;
    int32_t FAncienDernierCycle;
    int32_t FDecalage;
    int32_t FNouveauDernierCycle;
};
