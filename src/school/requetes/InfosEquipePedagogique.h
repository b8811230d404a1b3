#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/enseignements/MatiereDuree.h"
#include "school/types/GenreRessource.h"

#include <QHash>

#include <span>

// What a teaching team's computation gathers per member: the pupils seen and the subjects
// taught with their durations. Callers fill one over several calls; nothing is cleared.
class TInfosEquipePedagogique {
public:
    // The member's pupils become the union of those recorded and ANumerosEleves.
    void SetEffectif(const TypeGenreRessourceEtNumero &AEquipier,
                     std::span<const uint32_t> ANumerosEleves);
    // Ascending; empty when none is recorded.
    TCardinalDynArray GetEffectif(const TypeGenreRessourceEtNumero &AEquipier) const;
    // Their pupils, subjects and durations.
    void OterLesEquipiers(std::span<const TypeGenreRessourceEtNumero> AEquipiers);

    TListeMatiereDureeParRessource &MatieresEtDurees() { return FListeMatiereDureeParEquipier; }
    const TListeMatiereDureeParRessource &MatieresEtDurees() const {
        return FListeMatiereDureeParEquipier;
    }

private:
    QHash<TypeGenreRessourceEtNumero, TCardinalDynArray> FElevesDevantEquipier;
    TListeMatiereDureeParRessource FListeMatiereDureeParEquipier;
};
