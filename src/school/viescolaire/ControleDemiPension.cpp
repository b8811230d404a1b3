/*
 * Finds the half-board check of a day through a unique index on the date, and tells whether a meal
 * is locked.
 */
#include "school/viescolaire/ControleDemiPension.h"

#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

TXiControleDemiPension::TXiControleDemiPension() : TXiClientServeur(u"TXiControleDemiPension"_s) {
    FIndexDate = CreerIndex(true, {u"Date"_s});
}

uint32_t TXiControleDemiPension::ControleDuJour(double ADate) const {
    return NumeroDeChamp(*FIndexDate, &TypeControleDemiPension::Date, ADate);
}

bool TXiControleDemiPension::ControleDuJourExiste(double ADate, TypeGenreRepasEleve,
                                                  uint32_t &ANumero) const {
    // ANumero is written even when the answer is false.
    ANumero = ControleDuJour(ADate);
    return Get(ANumero) != nullptr;
}

bool TXiControleDemiPension::EstRepasVerrouille(double ADate, TypeGenreRepasEleve ARepas) const {
    // The index is searched with the day as given, so a time of day is cut off first: 45000.75
    // becomes 45000. A day without a check counts as not locked.
    const TypeControleDemiPension *r = Get(ControleDuJour(std::trunc(ADate)));
    return r && r->Verrouille[size_t(ARepas)];
}
