#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Which requested partitions can be deleted: a partition goes when its table accepts it and
// each of its parts can go as a part deleted with its whole partition; the data are those of
// its parts.
void DonneesSuppressionPartitions(TypeEnsembleCardinal &ANumerosSupprimables,
                                  const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                  bool AAnalyseComplete,
                                  const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                  const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                  const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                  TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                  TypeDonneesSuppression &ADonnees);
// The partitions deletable under those blocking kinds, every other kind ignored.
TypeEnsembleCardinal
PartitionsSupprimables(const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                       const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                       const TypesDonneesSuppressionRessources &ADonneesBloquantes);
