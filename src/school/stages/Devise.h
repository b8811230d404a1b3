/*
 * Declares the currency row and its table, which finds a currency's number from its code. Costs of
 * internships refer to a currency by that number, so callers turn a code into a number first.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A currency of internship allowances.
struct TypeDevise {
    uint32_t Ident;
    QString Code; // unique
    QString Libelle;
    QString CodeNumerique;
    QString SymboleUnicode;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDevise, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(CodeNumerique), TAV_CHAMP(SymboleUnicode))

class TXiDevise_Base : public TXiClientServeur<TypeDevise> {
    TAV_CLASSE_XI(TXiDevise_Base, TXiClientServeur_)
public:
    TXiDevise_Base();

protected:
    TIndexComparaison<TypeDevise> *FIndexCode; // unique
    TIndexComparaison<TypeDevise> *FIndexLibelleCode;
};

class TXiDevise : public TXiDevise_Base {
    TAV_CLASSE_XI(TXiDevise, TXiDevise_Base)
public:
    using TXiDevise_Base::TXiDevise_Base;

    // The unique index on Code leaves at most one row to find.
    uint32_t NumeroDeCode(const QString &ACode) const;
    // The currency of code "EUR"; 0 when none.
    uint32_t NumeroEuro() const;
};
