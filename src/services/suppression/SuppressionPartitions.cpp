/*
 * Decides which partitions can be deleted by asking about their parts. Partitions accepted by
 * their own table are replaced by their parts, which go through DonneesSuppressionPartiesDeClasse
 * in partition mode, and the verdict on the parts is then carried back to the partitions. The data
 * lists are those the part analysis fills.
 */
#include "services/suppression/SuppressionPartitions.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionPartiesDeClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"

void DonneesSuppressionPartitions(TypeEnsembleCardinal &ANumerosSupprimables,
                                  const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                  bool AAnalyseComplete,
                                  const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                  const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                  const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                  TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                  TypeDonneesSuppression &ADonnees) {
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    // Starts from every requested partition and only removes from there, so an accepted partition
    // without parts stays deletable.
    ANumerosSupprimables = TypeEnsembleCardinal(ANumeros);
    TypeEnsembleCardinal parties;
    for (const uint32_t p : NumerosDistincts(ANumeros)) {
        if (!ABase.XiPartition->ArticleSupprimable(p)) {
            // A partition refused here hands over no parts, so none of its data are listed, even
            // in a complete analysis.
            ANumerosRefusesParDefaut.Add(p);
            ANumerosSupprimables.Remove(p);
        } else
            parties.Add(ABase.XiPartieDeClasse->PartiesDeLaPartition(p));
    }
    // A partition's fixed parts go with it.
    const TypesDonneesSuppressionRessources fixes{DBSC_PartiesFixes};
    TypeEnsembleCardinal partiesSupprimables, partiesRefusees;
    // The fixed kind is taken out of the blocking set and also ignored, which keeps those parts in
    // the course step. Default refusals of parts land in a local set: the caller sees them only as
    // a partition missing from the result.
    DonneesSuppressionPartiesDeClasse(partiesSupprimables, ABase, parties.Items(), AAnalyseComplete,
                                      mspPartitions, AForcerSuppressionCoursDeStatut,
                                      ADonneesBloquantes - fixes, ADonneesIgnorees + fixes,
                                      partiesRefusees, ADonnees);
    // One missing part is enough: if 7 and 8 make up partition 3 and only 7 is kept, 3 is removed.
    // The check is needed despite the partition mode, because removal after the course step is not
    // given that mode.
    for (const uint32_t p : parties)
        if (!partiesSupprimables.Contains(p))
            ANumerosSupprimables.Remove(ABase.XiPartieDeClasse->GetNumeroPartition(p));
}

TypeEnsembleCardinal
PartitionsSupprimables(const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                       const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                       const TypesDonneesSuppressionRessources &ADonneesBloquantes) {
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    DonneesSuppressionPartitions(supprimables, ABase, ANumeros, false,
                                 AForcerSuppressionCoursDeStatut, ADonneesBloquantes,
                                 ToutesDonneesSaufBloquantes(ADonneesBloquantes), refuses, donnees);
    return supprimables;
}
