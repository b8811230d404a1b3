/*
 * Works out whether a course's class parts and groups are Gaev ones. EtatGaevDuCours chooses which
 * courses to examine, EtatGaevPropre examines one of them, and CombinerEtatsGaev folds the
 * findings into a single state. The partitions met on the way are gathered in a set that the
 * caller supplies.
 */
#include "school/requetes/RequetesGAEV.h"

#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesGroupe.h"

TRequetesGAEV::TRequetesGAEV(TXiCours &ACours, TXiPartieDeClasse &APartiesDeClasse,
                             TXiRelationCoursRessource &ARelationsCoursRessource,
                             TRequetesGroupe &AGroupes)
    : FCours(ACours), FPartiesDeClasse(APartiesDeClasse),
      FRelationsCoursRessource(ARelationsCoursRessource), FGroupes(AGroupes) {}

bool TRequetesGAEV::EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case TypeGenreRessource::Groupe: return FGroupes.EstGroupeGaev(ANumero);
    case TypeGenreRessource::PartieDivision: return FPartiesDeClasse.EstDePartitionGaev(ANumero);
    default: return false;
    }
}

bool TRequetesGAEV::UneRessourceEstGaev(TypeGenreRessource AGenre,
                                        const TCardinalDynArray &ANumeros) const {
    for (const uint32_t n : ANumeros)
        if (EstRessourceGaev(AGenre, n)) return true;
    return false;
}

// The state without part is neutral, and two different states give the mixed one, which then
// stays: 2 with 0 gives 0, 0 with 1 gives 3, 3 with 0 gives 3. The order in which resources are
// combined therefore does not matter.
uint8_t TRequetesGAEV::CombinerEtatsGaev(uint8_t AEtat1, uint8_t AEtat2) {
    if (AEtat1 == EtatGaevSansPartie) return AEtat2;
    if (AEtat2 == EtatGaevSansPartie || AEtat1 == AEtat2) return AEtat1;
    return EtatGaevMixte;
}

// Adds to APartitions without clearing it, so that the partitions of several children can
// accumulate. Gaev groups count in the state but add no partition.
uint8_t TRequetesGAEV::EtatGaevPropre(uint32_t ACours, TypeEnsembleCardinal &APartitions) const {
    TypeEnsemblesRessources ressources;
    FRelationsCoursRessource.EnsemblesRessourcesDuCoursParGenre(ACours, DomainePlein, ressources);
    uint8_t etat = EtatGaevSansPartie;
    for (const uint32_t p : ressources[TypeGenreRessource::PartieDivision]) {
        const bool gaev = FPartiesDeClasse.EstDePartitionGaev(p);
        if (gaev) APartitions.Add(FPartiesDeClasse.GetNumeroPartition(p));
        etat = CombinerEtatsGaev(etat, gaev ? EtatGaevTous : EtatGaevAucun);
    }
    for (const uint32_t g : ressources[TypeGenreRessource::Groupe])
        etat = CombinerEtatsGaev(etat, FGroupes.EstGroupeGaev(g) ? EtatGaevTous : EtatGaevAucun);
    return etat;
}

uint8_t TRequetesGAEV::EtatGaevDuCours(uint32_t ACours, int32_t AMode,
                                       TypeEnsembleCardinal &APartitions) const {
    // Cleared before the course is looked up, so a missing course does not leave the caller with
    // earlier contents.
    APartitions.Clear();
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours) return EtatGaevSansPartie;
    if (cours->Parente != CoursPere) return EtatGaevPropre(ACours, APartitions);
    if (AMode == 1) return EtatGaevPropre(ACours, APartitions);
    uint8_t etat = EtatGaevSansPartie;
    if (AMode == 2)
        for (const uint32_t fils : FCours.CoursFilsDe(ACours))
            etat = CombinerEtatsGaev(etat, EtatGaevPropre(fils, APartitions));
    return etat;
}

// The flag matters for a father course only: true examines the father itself, false its children.
bool TRequetesGAEV::EstCoursEntierementGaev(uint32_t ACours, bool AParCoursPere) const {
    TypeEnsembleCardinal partitions;
    return EtatGaevDuCours(ACours, AParCoursPere ? 1 : 2, partitions) == EtatGaevTous;
}
