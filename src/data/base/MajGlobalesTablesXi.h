#pragma once

#include <cstdint>
#include <vector>

class TBaseXi;

// The process-wide references to open bases that the list of open bases keeps up to date
// when it adds or removes a base: arrays indexed by base number, and single references
// bound to one base number. The referenced variables are not owned and must outlive it.
class TMajGlobalesTablesXi {
public:
    // The number an array entry is declared under.
    static constexpr int32_t cNumeroTableau = -2;

    void DeclarerTableau(std::vector<TBaseXi *> &ATableau);
    void DeclarerReference(int32_t ANumero, TBaseXi *&AReference);

    // A base opened (ABase) or closed (nil) at ANumero: each array gets it at that
    // number (grown as needed); each single reference of that number is set to it or
    // cleared. References of other numbers are left alone.
    void MettreAJour(int32_t ANumero, TBaseXi *ABase);

private:
    struct TEntree {
        int32_t Numero;
        std::vector<TBaseXi *> *Tableau;
        TBaseXi **Reference;
    };
    std::vector<TEntree> FEntrees;
};
