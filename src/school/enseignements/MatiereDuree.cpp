/*
 * Adds up the time spent per subject for each resource, and finds totals and the dominant subject.
 * The data is a hash of hashes, from resource to subject to duration; adding creates entries,
 * while the read methods leave the hashes unchanged.
 */
#include "school/enseignements/MatiereDuree.h"

uint32_t TAssociationMatiereDuree::GetMatiereMaxDuree() const {
    double max = 0;
    uint32_t matiere = 0;
    // With durations 1.5 for subject 12 and 3 for subject 7, the result is 7 whatever the walk
    // order. On a tie the first one met stays, so the winner then depends on the hashing.
    for (auto it = cbegin(); it != cend(); ++it)
        if (it.value().Valeur > max) {
            max = it.value().Valeur;
            matiere = it.key();
        }
    return matiere;
}

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(
    const TypeGenreRessourceEtNumero &ARessource, uint32_t AMatiere, TypeDuree ADuree) {
    // Both brackets insert a missing entry, so even a zero duration makes the subject appear in
    // the resource's list.
    FRessources[ARessource][AMatiere].Valeur += ADuree.Valeur;
}

void TListeMatiereDureeParRessource::OterLesRessources(
    std::span<const TypeGenreRessourceEtNumero> ARessources) {
    // Removing a resource that is not there does nothing.
    for (const TypeGenreRessourceEtNumero &r : ARessources) FRessources.remove(r);
}

QList<uint32_t> TListeMatiereDureeParRessource::NumerosMatieresDeRessource(
    const TypeGenreRessourceEtNumero &ARessource) const {
    const auto it = FRessources.constFind(ARessource);
    return it == FRessources.cend() ? QList<uint32_t>() : it->keys();
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(
    const TypeGenreRessourceEtNumero &ARessource, uint32_t AMatiere) const {
    const auto it = FRessources.constFind(ARessource);
    // An unknown resource and an unknown subject both give a default duration.
    return it == FRessources.cend() ? TypeDuree() : it->value(AMatiere);
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(
    const TypeGenreRessourceEtNumero &ARessource) const {
    TypeDuree total;
    const auto it = FRessources.constFind(ARessource);
    if (it != FRessources.cend())
        for (const TypeDuree &d : *it) total.Valeur += d.Valeur;
    return total;
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(
    const TypeGenreRessourceEtNumero &ARessource) const {
    const auto it = FRessources.constFind(ARessource);
    return it == FRessources.cend() ? 0 : it->GetMatiereMaxDuree();
}
