/*
 * Ties the insurer record to its table, whose base class keeps two indexes on the name and whose
 * concrete class reads a name by row number.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// An insurer that a pupil's file can name.
struct TypeCompagnieAssurance {
    uint32_t Ident;
    QString Nom; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCompagnieAssurance, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TXiCompagnieAssurance_Base : public TXiClientServeur<TypeCompagnieAssurance> {
    TAV_CLASSE_XI(TXiCompagnieAssurance_Base, TXiClientServeur_)
public:
    TXiCompagnieAssurance_Base();

protected:
    TIndexComparaison<TypeCompagnieAssurance> *FIndexNom;
    // Keyed on Nom^ and not unique, so FIndexNom alone refuses a duplicate name.
    TIndexComparaison<TypeCompagnieAssurance> *FIndexNomSansCasse;
};

class TXiCompagnieAssurance : public TXiCompagnieAssurance_Base {
    TAV_CLASSE_XI(TXiCompagnieAssurance, TXiCompagnieAssurance_Base)
public:
    QString GetNom(uint32_t ACompagnie) const;
};
