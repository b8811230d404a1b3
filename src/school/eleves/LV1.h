#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A first modern language.
struct TypeLV1 {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLV1, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiLV1_Base : public TXiClientServeur<TypeLV1> {
    TAV_CLASSE_XI(TXiLV1_Base, TXiClientServeur_)
public:
    TXiLV1_Base();

protected:
    TIndexComparaison<TypeLV1> *FIndexLibelle;
};

class TXiLV1 : public TXiLV1_Base {
    TAV_CLASSE_XI(TXiLV1, TXiLV1_Base)
public:
    using TXiLV1_Base::TXiLV1_Base;

    // "" when the number names no row.
    QString GetLibelle(uint32_t ALV1) const;
    // Raises EExceptionArticleInexistant when the number names no row.
    TypeLV1 Lire(uint32_t ALV1) const { return GetExistant(ALV1); }
};
