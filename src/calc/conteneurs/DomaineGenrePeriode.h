#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/types/GenrePeriode.h"

class TBaseViVur;

// The weeks of a frequency: A, B or every week of the year; a fortnightly SemaineQ has none.
TypeDomaine DomaineDeGenrePeriode(TBaseViVur &ABase, TypeGenrePeriode AGenre);
