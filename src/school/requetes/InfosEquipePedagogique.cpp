/*
 * Keeps each member's pupils as a sorted set, and removes a member from pupils and subjects
 * together.
 */
#include "school/requetes/InfosEquipePedagogique.h"

#include "core/conteneurs/EnsembleCardinal.h"

void TInfosEquipePedagogique::SetEffectif(const TypeGenreRessourceEtNumero &AEquipier,
                                          std::span<const uint32_t> ANumerosEleves) {
    TCardinalDynArray &eleves = FElevesDevantEquipier[AEquipier];
    // Passing the list through a set drops duplicates: 3, 5 joined with 5, 1 is stored as 1, 3, 5.
    TypeEnsembleCardinal ensemble{
        std::span<const uint32_t>(eleves.constData(), size_t(eleves.size()))};
    ensemble.Add(ANumerosEleves);
    eleves = ensemble.GetItems();
}

TCardinalDynArray
TInfosEquipePedagogique::GetEffectif(const TypeGenreRessourceEtNumero &AEquipier) const {
    // value() adds no entry to the hash for an unknown member.
    return FElevesDevantEquipier.value(AEquipier);
}

void TInfosEquipePedagogique::OterLesEquipiers(
    std::span<const TypeGenreRessourceEtNumero> AEquipiers) {
    for (const TypeGenreRessourceEtNumero &e : AEquipiers) FElevesDevantEquipier.remove(e);
    FListeMatiereDureeParEquipier.OterLesRessources(AEquipiers);
}
