/*
 * Copies, empties and queries the two sets of free days, entry 0 for the morning and 1 for the
 * afternoon.
 */
#include "school/types/DemiJournee.h"

TypeDemiJoursLibres TypeDemiJoursLibres::Create(const TypeDemiJoursLibres &ADemiJoursLibres) {
    TypeDemiJoursLibres r;
    r.Assign(ADemiJoursLibres);
    return r;
}

void TypeDemiJoursLibres::Init() {
    for (TypeEnsembleInteger &e : FValeur) e.Clear();
}

void TypeDemiJoursLibres::Assign(const TypeDemiJoursLibres &ADemiJoursLibres) {
    for (size_t h = 0; h < FValeur.size(); ++h)
        FValeur[h] = TypeEnsembleInteger(ADemiJoursLibres.FValeur[h].Items());
}

// A half-day value beyond the two entries, such as a cast byte of 2, answers false instead of
// indexing outside the array.
bool TypeDemiJoursLibres::EstLibre(TypeDemiJournee ADemiJournee, int32_t AJour) const {
    const size_t h = size_t(ADemiJournee);
    return h < FValeur.size() && FValeur[h].Contains(AJour);
}

bool operator==(const TypeDemiJoursLibres &A1, const TypeDemiJoursLibres &A2) {
    return A1.FValeur[0] == A2.FValeur[0] && A1.FValeur[1] == A2.FValeur[1];
}
