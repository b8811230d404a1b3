#pragma once

// What the verifier benchmarks share: their school built once per size, and the test-only
// pass of one article check over a table's rows.

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <map>
#include <memory>

class TBaseXi;
class TCustomXi;

// The school E of ATaille (pupils, parts ...), made at the first call for that size.
template <class E> E &EcoleDeTaille(int32_t ATaille) {
    static std::map<int32_t, std::unique_ptr<E>> ecoles;
    std::unique_ptr<E> &e = ecoles[ATaille];
    if (!e) e = std::make_unique<E>(ATaille);
    return *e;
}

// The article check C tested on each of ANumeros, without corrections; the rows it reports.
template <class C>
int32_t PasseTestSeul(TBaseXi *ABase, TCustomXi *ATable, const TCardinalDynArray &ANumeros) {
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
    const auto v = Creer<C>();
    v->Init(ABase, ATable);
    int32_t fautes = 0;
    for (const uint32_t n : ANumeros) {
        TPtr<IErreur> erreur;
        v->Tester(erreur, n, *options);
        if (erreur) ++fautes;
    }
    return fautes;
}
