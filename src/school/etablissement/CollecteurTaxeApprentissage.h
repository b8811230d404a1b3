/*
 * Declares the table of bodies collecting the apprenticeship tax, each row being a number and a
 * unique name.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A body that collects the apprenticeship tax.
struct TypeCollecteurTaxeApprentissage {
    uint32_t Ident;
    QString Nom; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCollecteurTaxeApprentissage, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TXiCollecteurTaxeApprentissage_Base
    : public TXiClientServeur<TypeCollecteurTaxeApprentissage> {
    TAV_CLASSE_XI(TXiCollecteurTaxeApprentissage_Base, TXiClientServeur_)
public:
    TXiCollecteurTaxeApprentissage_Base();

protected:
    // Created in the constructor, and what keeps two collectors from sharing a name.
    TIndexComparaison<TypeCollecteurTaxeApprentissage> *FIndexNom; // unique
};

// Adds no rule of its own to the base table.
class TXiCollecteurTaxeApprentissage : public TXiCollecteurTaxeApprentissage_Base {
    TAV_CLASSE_XI(TXiCollecteurTaxeApprentissage, TXiCollecteurTaxeApprentissage_Base)
};
