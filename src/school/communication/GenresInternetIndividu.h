#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/GenresVieScolaire.h"

// The stored form of a set of kinds of reader, for the records that hold one.
TAV_INFO_TYPE_ENSEMBLE(TypeGenresInternetIndividu, TypeGenreInternetIndividu, 0, 7)
