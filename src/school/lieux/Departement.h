#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// An administrative department that towns belong to.
struct TypeDepartement {
    uint32_t Ident;
    QString Code; // unique
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDepartement, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle))

class TXiDepartement_Base : public TXiClientServeur<TypeDepartement> {
    TAV_CLASSE_XI(TXiDepartement_Base, TXiClientServeur_)
public:
    TXiDepartement_Base();

protected:
    TIndexComparaison<TypeDepartement> *FIndexCode;
};

class TXiDepartement : public TXiDepartement_Base {
    TAV_CLASSE_XI(TXiDepartement, TXiDepartement_Base)
public:
    uint32_t NumeroDeCode(const QString &ACode) const;
    // Trimmed, upper case, and a number padded with zeros to 3 characters ("7" gives "007",
    // "2A" stays "2A"); the empty code stays empty.
    static QString NormaliserCodeDepartement(const QString &ACode);
    uint32_t NumeroDeCodeNormalise(const QString &ACode) const;
    QString GetCode(uint32_t ADepartement) const;
    // Labels similar at 50 %, and one code empty or one code inside the other.
    static bool DepartementsSimilaires(const TypeDepartement &A, const TypeDepartement &B);
    // Equal numbers, or two live rows that are similar.
    bool DepartementsEquivalents(uint32_t A, uint32_t B) const;
};
