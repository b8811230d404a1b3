#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Which requested classes can be deleted: their pupils, appreciations, evaluations and
// teaching services' data (kinds 0 to 4 and 9), those of their parts gathered as parts of
// deleted classes, and their courses and councils (10 to 17).
void DonneesSuppressionClasses(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                               std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                               const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                               const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                               const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                               TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                               TypeDonneesSuppression &ADonnees);
