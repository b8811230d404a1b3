/*
 * Ties menus to foods, many to many: a row holds one number of each, and the table can be read
 * from either side.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiInternetAliment;
class TXiInternetRepas;

// A food of a published menu; a menu holds a food at most once.
struct TypeInternetRelationRepasAliment {
    uint32_t Ident;
    // With menu 3 holding foods 7 and 9, the rows are (3, 7) and (3, 9); a second (3, 7) breaks
    // the unique index.
    uint32_t NumeroInternetRepas;
    uint32_t NumeroInternetAliment;
};
// The constructor and DeclarerReferencements name the two number fields as text, so renaming one
// means changing it there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetRelationRepasAliment, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroInternetRepas), TAV_CHAMP(NumeroInternetAliment))

class TXiInternetRelationRepasAliment_Base
    : public TXiClientServeur<TypeInternetRelationRepasAliment> {
    TAV_CLASSE_XI(TXiInternetRelationRepasAliment_Base, TXiClientServeur_)
public:
    TXiInternetRelationRepasAliment_Base(TXiInternetAliment &AAliments, TXiInternetRepas &ARepas);

    void DeclarerReferencements() override;

protected:
    // Held by reference and not owned: both tables must outlive this one.
    TXiInternetAliment &FAliments;
    TXiInternetRepas &FRepas;
    TIndexComparaison<TypeInternetRelationRepasAliment> *FIndexRepasAliment; // unique
    TIndexComparaison<TypeInternetRelationRepasAliment> *FIndexAlimentRepas;
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
    TAV_CLASSE_XI(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)
public:
    using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;

    // By food.
    TCardinalDynArray RelationsDeRepas(uint32_t ARepas) const;
    // By menu.
    TCardinalDynArray RelationsDeAliment(uint32_t AAliment) const;
};
