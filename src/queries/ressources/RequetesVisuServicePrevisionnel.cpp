/*
 * Goes from a forecast service row to its forecast class row and reads the level number or the
 * name there; a missing row at either step gives 0 or an empty string.
 */
#include "queries/ressources/RequetesVisuServicePrevisionnel.h"

#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/ClassePrev.h"

const TypeClassePrev *TRequetesVisuServicePrevisionnel::ClassePrev(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    return s ? FClassesPrev.Get(s->NumeroClassePrev) : nullptr;
}

uint32_t TRequetesVisuServicePrevisionnel::NumeroNiveau(uint32_t AService) const {
    const TypeClassePrev *c = ClassePrev(AService);
    return c ? c->NumeroNiveau : 0;
}

QString TRequetesVisuServicePrevisionnel::StrNomClassePrev(uint32_t AService) const {
    const TypeClassePrev *c = ClassePrev(AService);
    return c ? c->Nom : QString();
}
