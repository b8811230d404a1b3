/*
 * Declares the table of statistical level codes that training levels refer to by row number. The
 * base class holds the unique index on the code, and the derived class converts between code and
 * number.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A four-character national statistical level code, as the national files give it.
struct TypeMEFStat4GEP {
    uint32_t Ident;
    QString Code; // unique
    bool IndemnitePP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMEFStat4GEP, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(IndemnitePP))

class TXiMEFStat4GEP_Base : public TXiClientServeur<TypeMEFStat4GEP> {
    TAV_CLASSE_XI(TXiMEFStat4GEP_Base, TXiClientServeur_)
public:
    TXiMEFStat4GEP_Base();

protected:
    TIndexComparaison<TypeMEFStat4GEP> *FIndexCode;
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
    TAV_CLASSE_XI(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)
public:
    // Inverse of GetCode for a code that is in the table.
    uint32_t MEFStat4DeCode(const QString &ACode) const;
    QString GetCode(uint32_t AMEFStat4) const;
};
