/*
 * Describes a pupil's origin and the table that holds such rows. The base class owns the index
 * setup, and the derived class adds the lookups, of which only NumeroParLibelleLong goes through
 * an index.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// Where a pupil comes from.
struct TypeProvenance {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    QString CodeSconet; // in the national nomenclature
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProvenance, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TXiProvenance_Base : public TXiClientServeur<TypeProvenance> {
    TAV_CLASSE_XI(TXiProvenance_Base, TXiClientServeur_)
public:
    TXiProvenance_Base();

protected:
    TIndexComparaison<TypeProvenance> *FIndexLibelleLong;
    // Filled in by the constructor like the other two; none of the lookups declared below searches
    // by code.
    TIndexComparaison<TypeProvenance> *FIndexCodeSconet;
    TIndexComparaison<TypeProvenance> *FIndexLibelleLongSansCasse;
};

class TXiProvenance : public TXiProvenance_Base {
    TAV_CLASSE_XI(TXiProvenance, TXiProvenance_Base)
public:
    uint32_t NumeroParLibelleLong(const QString &ALibelle) const;
    QString GetLibelleLong(uint32_t AProvenance) const;
    QString GetCodeSconet(uint32_t AProvenance) const;
};
