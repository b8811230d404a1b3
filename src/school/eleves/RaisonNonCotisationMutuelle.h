/*
 * Defines the record of a reason and its table in two layers: the base owns the indexes over the
 * label, and the derived class adds the lookup that callers use.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// Why a pupil does not pay the mutual insurer.
struct TypeRaisonNonCotisationMutuelle {
    uint32_t Ident;
    QString Libelle; // unique
};
// The constructor cites Libelle by name in its index strings, so a rename must reach those strings
// too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRaisonNonCotisationMutuelle, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiRaisonNonCotisationMutuelle_Base
    : public TXiClientServeur<TypeRaisonNonCotisationMutuelle> {
    TAV_CLASSE_XI(TXiRaisonNonCotisationMutuelle_Base, TXiClientServeur_)
public:
    TXiRaisonNonCotisationMutuelle_Base();

protected:
    // Set by the base constructor through CreerIndex.
    TIndexComparaison<TypeRaisonNonCotisationMutuelle> *FIndexLibelle;
    TIndexComparaison<TypeRaisonNonCotisationMutuelle> *FIndexLibelleSansCasse;
};

class TXiRaisonNonCotisationMutuelle : public TXiRaisonNonCotisationMutuelle_Base {
    TAV_CLASSE_XI(TXiRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle_Base)
public:
    QString GetLibelle(uint32_t ARaison) const;
};
