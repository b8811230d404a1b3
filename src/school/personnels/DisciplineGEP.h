/*
 * Declares the row of a national discipline and its table, in two layers: the base class creates
 * and holds the index, the derived class searches it.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A discipline of the national staff-and-services files.
struct TypeDisciplineGEP {
    uint32_t Ident;
    QString Nom; // its code; unique
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDisciplineGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Libelle))

class TXiDisciplineGEP_Base : public TXiClientServeur<TypeDisciplineGEP> {
    TAV_CLASSE_XI(TXiDisciplineGEP_Base, TXiClientServeur_)
public:
    TXiDisciplineGEP_Base();

protected:
    // Created as a unique index in the constructor; NumeroDeNom searches it.
    TIndexComparaison<TypeDisciplineGEP> *FIndexNom;
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
    TAV_CLASSE_XI(TXiDisciplineGEP, TXiDisciplineGEP_Base)
public:
    // 0 when none.
    uint32_t NumeroDeNom(const QString &ANom) const;
};
