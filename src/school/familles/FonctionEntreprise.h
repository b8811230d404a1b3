#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A job function that a company contact holds.
struct TypeFonctionEntreprise {
    uint32_t Ident;
    QString Nom; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFonctionEntreprise, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TXiFonctionEntreprise_Base : public TXiClientServeur<TypeFonctionEntreprise> {
    TAV_CLASSE_XI(TXiFonctionEntreprise_Base, TXiClientServeur_)
public:
    TXiFonctionEntreprise_Base();

protected:
    TIndexComparaison<TypeFonctionEntreprise> *FIndexNom;
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
    TAV_CLASSE_XI(TXiFonctionEntreprise, TXiFonctionEntreprise_Base)
};
