#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Which requested groups can be deleted, with their pupils, the evaluations given to them,
// the data of their teaching services and (unless ANomSeulement: only the name of a
// historical group goes) their courses and councils.
void DonneesSuppressionGroupes(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                               std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                               bool ANomSeulement,
                               const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                               const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                               const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                               TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                               TypeDonneesSuppression &ADonnees);

// The deletion of whole groups: the gathering above, its arguments unchanged.
void DonneesSuppressionGroupesComplets(TypeEnsembleCardinal &ANumerosSupprimables,
                                       const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                       bool AAnalyseComplete,
                                       const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                       const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                       const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                       TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                       TypeDonneesSuppression &ADonnees);
// The deletion of group names: the courses are neither looked at nor refuse (kinds 10 to 15
// ignored and never blocking), no course status forced.
void DonneesSuppressionNomsDeGroupes(TypeEnsembleCardinal &ANumerosSupprimables,
                                     const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                     bool AAnalyseComplete,
                                     const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                     const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                     TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                     TypeDonneesSuppression &ADonnees);
// The groups deletable under those blocking kinds, every other kind ignored.
TypeEnsembleCardinal
GroupesSupprimables(const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                    const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                    const TypesDonneesSuppressionRessources &ADonneesBloquantes);
