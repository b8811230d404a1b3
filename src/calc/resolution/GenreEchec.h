#pragma once

#include "calc/noyau/TauxOccupation.h"
#include "core/conteneurs/Domaine.h"
#include "school/cours/RaisonEchec.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>

class TBaseViVur;

// The text the course list shows for a failure kind (empty for Indetermine and PasEnEchec).
QString LibelleRaisonEchec(TypeRaisonEchec ARaison);

// Whether the course is worth trying over ADomaine (narrowed to what it may take): the
// structural tests in their order, the first that proves it impossible giving the kind. The
// kind found (possibly Indetermine, or PasEnEchec for a course not in failure) is stored on
// the course through the course service in every case. AFractionner: the courses may be
// split over weeks. The trial changes run in a transaction that is rolled back.
bool DeterminerRaisonEchec(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                           uint32_t ANumeroCours, TypeDomaine &ADomaine, bool AFractionner);

// The tests alone on the course over ADomaine; false with the kind found.
bool ChercherRaisonEchec(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                         TypeDomaine &ADomaine, TypeRaisonEchec &ARaison);
