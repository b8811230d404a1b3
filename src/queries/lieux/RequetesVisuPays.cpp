/*
 * Gives a country's name, or "" when its number has no row.
 */
#include "queries/lieux/RequetesVisuPays.h"

QString TRequetesVisuPays::StrNom(uint32_t APays) const {
    const TypePays *p = FPays.Get(APays);
    return p ? p->Nom : QString();
}
