#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Rooms and equipment: their default rows are refused by their tables, the others decided by
// their courses and councils.
void DonneesSuppressionSalles(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                              std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                              const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                              const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                              const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                              TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                              TypeDonneesSuppression &ADonnees);
void DonneesSuppressionMateriels(TypeEnsembleCardinal &ANumerosSupprimables,
                                 const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                 bool AAnalyseComplete,
                                 const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                 const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                 const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                 TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                 TypeDonneesSuppression &ADonnees);
// Staff members: refused outright when their table refuses them or when they are a user of
// the users base; their evaluations, their councils (by convocation, never through their
// courses) and their courses.
void DonneesSuppressionPersonnels(TypeEnsembleCardinal &ANumerosSupprimables,
                                  const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                  bool AAnalyseComplete,
                                  const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                  const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                  const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                  TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                  TypeDonneesSuppression &ADonnees);
