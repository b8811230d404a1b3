/*
 * Declares a table of data server templates, each a number and a name, searchable by name through
 * a unique index. Assignment records refer to a template by its number, so a template can be
 * renamed without touching them.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>

#include <cstdint>

// A template of data server, with template assignments.
struct TypeModeleServeurDonnees {
    uint32_t Ident;
    QString NomModeleServeurDonnees; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModeleServeurDonnees, TAV_CHAMP(Ident),
                             TAV_CHAMP(NomModeleServeurDonnees))

class TXiModeleServeurDonnees_Base : public TXiClientServeur<TypeModeleServeurDonnees> {
    TAV_CLASSE_XI(TXiModeleServeurDonnees_Base, TXiClientServeur_)
public:
    TXiModeleServeurDonnees_Base();

    uint32_t NumeroModeleDeNom(const QString &ANom) const;

protected:
    // Set by the constructor and read by NumeroModeleDeNom.
    TIndexComparaison<TypeModeleServeurDonnees> *FIndexNom;
};

class TXiModeleServeurDonnees : public TXiModeleServeurDonnees_Base {
    TAV_CLASSE_XI(TXiModeleServeurDonnees, TXiModeleServeurDonnees_Base)
};
