/*
 * Keeps the addresses of base arrays and single references, then writes an opened or closed base
 * through them.
 */
#include "data/base/MajGlobalesTablesXi.h"

void TMajGlobalesTablesXi::DeclarerTableau(std::vector<TBaseXi *> &ATableau) {
    FEntrees.push_back(TEntree{cNumeroTableau, &ATableau, nullptr});
}

void TMajGlobalesTablesXi::DeclarerReference(int32_t ANumero, TBaseXi *&AReference) {
    FEntrees.push_back(TEntree{ANumero, nullptr, &AReference});
}

void TMajGlobalesTablesXi::MettreAJour(int32_t ANumero, TBaseXi *ABase) {
    if (ANumero < 0) return;
    for (const TEntree &e : FEntrees) {
        if (e.Tableau) {
            std::vector<TBaseXi *> &t = *e.Tableau;
            if (size_t(ANumero) >= t.size()) {
                // Closing a number past the end has nothing to clear. Opening number 4 in an array
                // of 2 grows it to 5, with 2 and 3 null.
                if (!ABase) continue;
                t.resize(size_t(ANumero) + 1, nullptr);
            }
            t[size_t(ANumero)] = ABase;
        } else if (e.Numero == ANumero) {
            *e.Reference = ABase;
        }
    }
}
