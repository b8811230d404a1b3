#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Which requested teachers can be deleted, with the marks, evaluations and appreciations of
// their teaching services and their courses and councils. A service in co-teaching is
// examined only when every one of its teachers is requested and still deletable, on behalf of
// them all. The default teachers are refused by the table (ANumerosRefusesParDefaut).
void DonneesSuppressionProfesseurs(TypeEnsembleCardinal &ANumerosSupprimables,
                                   const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                   bool AAnalyseComplete,
                                   const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                   const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                   const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                   TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                   TypeDonneesSuppression &ADonnees,
                                   TypeEnsembleCardinal &ACoursPerdantCoEnseignement);
