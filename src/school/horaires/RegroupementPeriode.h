/*
 * Declares the grouping row and its table in two layers: the base creates and holds the label
 * index, and the final class adds nothing beyond the inherited constructor.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A named grouping of calendar periods; its periods are the rows of
// TXiRelationRegroupementPeriodePeriodeCalendrier.
struct TypeRegroupementPeriode {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRegroupementPeriode, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiRegroupementPeriode_Base : public TXiClientServeur<TypeRegroupementPeriode> {
    TAV_CLASSE_XI(TXiRegroupementPeriode_Base, TXiClientServeur_)
public:
    TXiRegroupementPeriode_Base();

protected:
    // Set by the constructor from CreerIndex; protected, so that derived classes can search by
    // label.
    TIndexComparaison<TypeRegroupementPeriode> *FIndexLibelle; // unique
};

class TXiRegroupementPeriode : public TXiRegroupementPeriode_Base {
    TAV_CLASSE_XI(TXiRegroupementPeriode, TXiRegroupementPeriode_Base)
public:
    using TXiRegroupementPeriode_Base::TXiRegroupementPeriode_Base;
};
