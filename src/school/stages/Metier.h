/*
 * Declares the trade row and its table, whose single index on the label is unique, so two trades
 * cannot share one. The derived class adds no queries of its own.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A trade that companies practise.
struct TypeMetier {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMetier, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiMetier_Base : public TXiClientServeur<TypeMetier> {
    TAV_CLASSE_XI(TXiMetier_Base, TXiClientServeur_)
public:
    TXiMetier_Base();

protected:
    TIndexComparaison<TypeMetier> *FIndexLibelle;
};

class TXiMetier : public TXiMetier_Base {
    TAV_CLASSE_XI(TXiMetier, TXiMetier_Base)
public:
    using TXiMetier_Base::TXiMetier_Base;
};
