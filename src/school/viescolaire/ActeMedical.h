/*
 * Declares the medical act row and its table in two layers: the base builds and holds the label
 * index, and the derived class adds the lookup that reads it.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A medical act the infirmary may carry out during a visit.
struct TypeActeMedical {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeActeMedical, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiActeMedical_Base : public TXiClientServeur<TypeActeMedical> {
    TAV_CLASSE_XI(TXiActeMedical_Base, TXiClientServeur_)
public:
    TXiActeMedical_Base();

protected:
    // Set by the base constructor; protected so that NumeroDeLibelle in the derived class can
    // reach it.
    TIndexComparaison<TypeActeMedical> *FIndexLibelle;
};

class TXiActeMedical : public TXiActeMedical_Base {
    TAV_CLASSE_XI(TXiActeMedical, TXiActeMedical_Base)
public:
    using TXiActeMedical_Base::TXiActeMedical_Base;

    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
};
