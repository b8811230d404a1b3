#pragma once

#include "core/systeme/ProduitOrlek.h"
#include "school/viescolaire/GenreIndividu.h"

#include <QString>

// The sub-folder of the documents and photos of one kind of person, in the language of the
// country the base was distributed for; empty for the kinds that have none. Folders on disk
// carry these names, spellings included ("LEEERLINGEN", "STUDENT").
QString NomRepertoireGenreIndividu(TypeGenreIndividu AGenre, TypePaysDistribution APays);
