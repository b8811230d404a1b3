/*
 * Keeps two replaceable input tests and runs the installed one afresh on each question, answering
 * false while none is installed.
 */
#include "data/verification/EtatSaisie.h"

#include <utility>

namespace {
// Built on first use, so it exists even for a caller running during static initialisation.
std::function<bool()> &TestEntree() {
    static std::function<bool()> t;
    return t;
}

std::function<bool()> &TestControle() {
    static std::function<bool()> t;
    return t;
}
} // namespace

bool EntreeUtilisateurEnAttente() { return TestEntree() && TestEntree()(); }

bool ToucheControleEnfoncee() { return TestControle() && TestControle()(); }

std::function<bool()> DefinirTestEntreeUtilisateur(std::function<bool()> ATest) {
    return std::exchange(TestEntree(), std::move(ATest));
}

std::function<bool()> DefinirTestToucheControle(std::function<bool()> ATest) {
    return std::exchange(TestControle(), std::move(ATest));
}
