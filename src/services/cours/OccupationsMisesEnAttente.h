#pragma once

#include "school/cours/ListesRessources.h"

#include "core/conteneurs/Domaine.h"

#include <QList>

#include <cstdint>

class TBaseViVur;

// For each place of the day, how many courses on hold of the given resources (over
// ADomaine) would sit there: the unplaced courses that keep a place on hold, a class's own
// with its parts' and a part's with its class's. A course lasting past the end of the day
// counts only up to the day's last place.
QList<int32_t> OccupationsMisesEnAttenteParPlace(const TBaseViVur &ABase, TypeDomaine ADomaine,
                                                 const TypeEnsemblesRessources &ARessources);
