/*
 * Invalidates two query caches of the base on a rollback, whatever its kind, skipping a query
 * object that is null.
 */
#include "stored/base/InfosRollbackChampsCalcules.h"

#include "school/base/BaseViVur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

void TInfosRollbackChampsCalcules::Rollback(TypeCasSimuRollback) {
    if (FBase->RequetesDatesCycles) FBase->RequetesDatesCycles->Invalider();
    if (FBase->RequetesDomaines) FBase->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
}
