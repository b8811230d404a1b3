/*
 * Collects the reasons found by one analyser, or by several run in turn. A run starts from an
 * empty list, and the composite moves each analyser's reasons into its own list, so a reason has
 * one owner at a time.
 */
#include "calc/rencontres/AnalyseurEchec.h"

#include <utility>

bool TAnalyseurEchec::LancerAnalyse(uint32_t) {
    FRaisons.clear();
    return false;
}

TRaisonEchec *TAnalyseurEchec::GetRaisonEchec(int32_t APosition) const {
    if (APosition < 0 || APosition >= NombreRaisonsEchec()) return nullptr;
    return FRaisons[size_t(APosition)].get();
}

void TAnalyseurEchec::AjouterRaison(std::unique_ptr<TRaisonEchec> ARaison) {
    if (ARaison) FRaisons.push_back(std::move(ARaison));
}

std::vector<std::unique_ptr<TRaisonEchec>> TAnalyseurEchec::ExtraireRaisons() {
    return std::exchange(FRaisons, {});
}

TAnalyseurEchecComposite::TAnalyseurEchecComposite(
    std::vector<std::unique_ptr<TAnalyseurEchec>> AAnalyseurs)
    : FAnalyseurs(std::move(AAnalyseurs)) {}

bool TAnalyseurEchecComposite::LancerAnalyse(uint32_t ANumero) {
    // Drops the reasons of an earlier run first; otherwise a second analysis would add to them and
    // could answer true wrongly.
    TAnalyseurEchec::LancerAnalyse(ANumero);
    for (const auto &a : FAnalyseurs) {
        if (!a) continue;
        a->LancerAnalyse(ANumero);
        for (auto &r : a->ExtraireRaisons()) AjouterRaison(std::move(r));
    }
    return NombreRaisonsEchec() > 0;
}
