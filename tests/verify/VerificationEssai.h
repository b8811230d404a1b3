#pragma once

// Runs a table verifier of the tests whole, as the base verifier does.

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificateurTable.h"

#include <QString>

class TBaseXi;
class TCustomXi;

// The verifier V, initialised, over every article of ATable: with corrections, or a test
// only; the text of its report (empty when nothing was found).
template <class V> QString VerifierTable(TBaseXi &ABase, TCustomXi *ATable, bool ACorriger) {
    const auto v = Creer<V>(&ABase, ATable, true);
    const auto options =
        Creer<TImplOptionsVerification>(uint8_t((ACorriger ? cVerifCorriger : 0) | cVerifForcee));
    TPtr<IErreur> e;
    v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
    return TexteErreur(e);
}

// The whole verifier V with corrections, its reference correctors first, as the unit
// correction of the whole table runs it; the text of its report.
template <class V> QString CorrigerTableEntiere(TBaseXi &ABase, TCustomXi *ATable) {
    TPtr<IErreur> e;
    TVerificateurTable::CorrigerUnitaire<V>(&ABase, ATable, {}, e);
    return TexteErreur(e);
}
