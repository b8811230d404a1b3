#pragma once

#include "school/echanges/GenreImportExport.h"
#include "school/echanges/NbInfosRecuperees.h"

// Import then export, indexed by TypeGenreImportExport.
using TypeTableauInfosRecuperees = TypeNbInfosRecuperees[ExportBaseProfesseur + 1];
