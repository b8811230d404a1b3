#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// What a refusal of one part takes away from the deletable parts: the part alone, every part
// of its partition (partitions deleted), every part of its class (classes deleted).
enum TypeModeSuppressionParties : uint8_t { mspParties = 0, mspPartitions = 1, mspClasses = 2 };

// Which requested class parts can be deleted, with the parts of fixed partitions (list 8),
// their pupils (9), the marks, evaluations and appreciations their pupils earned through them
// (0 to 4: a datum stays when the pupil was, at its dates, in another part of the class that
// stays in the same group), the rank-9 appreciations of a group's services for the class when
// every part of the class in the group goes (list 3, under kind 18) and their courses (10 to
// 15; councils are never looked at).
void DonneesSuppressionPartiesDeClasse(TypeEnsembleCardinal &ANumerosSupprimables,
                                       const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                       bool AAnalyseComplete,
                                       TypeModeSuppressionParties AModeSuppression,
                                       const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                       const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                       const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                       TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                       TypeDonneesSuppression &ADonnees);
// Parts deleted one by one.
void DonneesSuppressionParties(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                               std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                               const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                               const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                               const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                               TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                               TypeDonneesSuppression &ADonnees);
// The parts deletable one by one under those blocking kinds, every other kind ignored.
TypeEnsembleCardinal
PartiesDeClasseSupprimables(const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                            const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                            const TypesDonneesSuppressionRessources &ADonneesBloquantes);
