#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A mutual insurer.
struct TypeMutuelle {
    uint32_t Ident;
    QString Nom; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMutuelle, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TXiMutuelle_Base : public TXiClientServeur<TypeMutuelle> {
    TAV_CLASSE_XI(TXiMutuelle_Base, TXiClientServeur_)
public:
    TXiMutuelle_Base();

protected:
    TIndexComparaison<TypeMutuelle> *FIndexNom;
    // A second key on the same field, duplicates allowed: the stored form keeps both.
    TIndexComparaison<TypeMutuelle> *FIndexNomNonUnique;
};

class TXiMutuelle : public TXiMutuelle_Base {
    TAV_CLASSE_XI(TXiMutuelle, TXiMutuelle_Base)
public:
    QString GetNom(uint32_t AMutuelle) const;
};
