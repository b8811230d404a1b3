/*
 * Builds spans by assigning all five fields at once, so reinitialising an object keeps nothing of
 * its former dates or flags.
 */
#include "school/types/DateEffet.h"

const TypeDateEffet TypeDateEffet::MakeAnnuel{};
const TypeDateEffet TypeDateEffet::MakeAnnuelAction{0.0, 0.0, false, false, true};
// Both dates 0 with AvecOubli set is what EstIgnore tests; InitApres with date 0 and AAvecOubli
// true meets the same test.
const TypeDateEffet TypeDateEffet::MakeIgnore{0.0, 0.0, true, false, false};

void TypeDateEffet::InitApres(TDateTime ADate, bool AAvecOubli) {
    *this = {ADate, 0.0, AAvecOubli, true, true};
}

void TypeDateEffet::InitAnnuel(bool APermetAction) {
    *this = {0.0, 0.0, false, false, APermetAction};
}

void TypeDateEffet::InitEntre(TDateTime ADebut, TDateTime AFin) {
    *this = {ADebut, AFin, false, false, false};
}

TypeDateEffet TypeDateEffet::MakeApres(TDateTime ADate, bool AAvecOubli) {
    TypeDateEffet r;
    r.InitApres(ADate, AAvecOubli);
    return r;
}

TypeDateEffet TypeDateEffet::MakeEntre(TDateTime ADebut, TDateTime AFin) {
    TypeDateEffet r;
    r.InitEntre(ADebut, AFin);
    return r;
}
