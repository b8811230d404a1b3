#pragma once

// The bulk deletion of main-teacher rows of next year's classes, shared by the forecast-class
// service and the deletion of a teacher: it works on the base itself, not through a service.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Deletes each row straight from its table, first to last, with no article check. Under
// OOT_AnnulerSiErreur one transaction holds the call and the first failure undoes it all;
// otherwise every row that can go goes and the failures are listed. Nil when nothing failed,
// unless AOption is OOT_ContinuerSiErreurRetourSucces.
TPtr<IResultat> SupprimerRelationsClassePrevPPTableau(TBaseViVur &ABase,
                                                      std::span<const uint32_t> ARelations,
                                                      TypeOptionOperationTableau AOption);
