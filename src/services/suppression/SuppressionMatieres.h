#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// The courses of the requested subjects: deleted (lists 11, 13, 15) when the subject is the
// non-designated one or their status is forced, otherwise moved to the non-designated subject
// (10, 12, 14). Class councils have no subject and are never listed.
void CoursSuppressionMatieres(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                              std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                              const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                              const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                              const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                              TypeDonneesSuppression &ADonnees);

// Which requested subjects can be deleted: the pupils taking them, their evaluations, former
// years' follow-ups and evaluations, exercises, lockers' documents, the data of their and
// their sub-subjects' teaching services (positionings of their own services) and their
// courses.
void DonneesSuppressionMatieres(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                                std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                                const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                TypeDonneesSuppression &ADonnees);
