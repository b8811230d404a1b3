/*
 * Declares the grant record and its table in two layers: the base class creates and holds the
 * indexes, the derived one adds the edit rules and the lookups that read them.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A grant known to the school.
struct TypeBourse {
    uint32_t Ident;
    QString Code; // unique
    QString LibelleCourt;
    QString LibelleLong;
    bool BourseNationale;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeBourse, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(LibelleCourt),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(BourseNationale))

class TXiBourse_Base : public TXiClientServeur<TypeBourse> {
    TAV_CLASSE_XI(TXiBourse_Base, TXiClientServeur_)
public:
    TXiBourse_Base();

protected:
    // Of the three indexes, this is the only one that refuses duplicates; grants may share a long
    // label.
    TIndexComparaison<TypeBourse> *FIndexCode;
    TIndexComparaison<TypeBourse> *FIndexBourseNationale;
    TIndexComparaison<TypeBourse> *FIndexLibelleLong;
};

class TXiBourse : public TXiBourse_Base {
    TAV_CLASSE_XI(TXiBourse, TXiBourse_Base)
public:
    // Only number 0 is refused. The row is not looked up, so true does not tell that it exists.
    bool EstModifiable(uint32_t ANumero) const override { return ANumero != 0; }
    bool EstSupprimable(uint32_t ANumero) const override { return ANumero != 0; }

    uint32_t NumeroDeCode(const QString &ACode) const;
    QString GetCode(uint32_t ANumero) const;
    QString GetLibelleCourt(uint32_t ANumero) const;
    QString GetLibelleLong(uint32_t ANumero) const;
};
