/*
 * Ajouter fills spare slots and Items trims them off, so the next addition after Items grows the
 * storage again: from 12 entries to 22.
 */
#include "school/types/ListeNumerosEtDomainesCycle.h"

void TypeListeNumerosEtDomainesCycle::Ajouter(uint32_t ANumero, TypeDomaine ADomaine,
                                              int32_t ANbOccurrences) {
    if (FNbItems == FItems.size()) FItems.resize(FNbItems + (FNbItems < 30 ? 10 : 100));
    FItems[FNbItems++] = {ANumero, ADomaine, ANbOccurrences};
}

TypeNumerosEtDomainesCycle TypeListeNumerosEtDomainesCycle::Items() {
    if (FItems.size() != FNbItems) FItems.resize(FNbItems);
    return FItems;
}
