#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/notation/Palier.h"

#include <cstdint>

// A school level linked to a competence stage.
struct TypeRelationNiveauPalier {
    uint32_t Ident;
    uint32_t NumeroNiveau; // required
    uint32_t NumeroPalier; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationNiveauPalier, TAV_CHAMP(Ident), TAV_CHAMP(NumeroNiveau),
                             TAV_CHAMP(NumeroPalier))

class TXiRelationNiveauPalier_Base : public TXiClientServeur<TypeRelationNiveauPalier> {
    TAV_CLASSE_XI(TXiRelationNiveauPalier_Base, TXiClientServeur_)
public:
    TXiRelationNiveauPalier_Base(TXiNiveau &ANiveaux, TXiPalier &APaliers);

    void DeclarerReferencements() override;

protected:
    TXiNiveau &FNiveaux;
    TXiPalier &FPaliers;
    TIndexComparaison<TypeRelationNiveauPalier> *FIndexNiveauPalier; // unique
    TIndexComparaison<TypeRelationNiveauPalier> *FIndexPalier;
};

class TXiRelationNiveauPalier : public TXiRelationNiveauPalier_Base {
    TAV_CLASSE_XI(TXiRelationNiveauPalier, TXiRelationNiveauPalier_Base)
public:
    using TXiRelationNiveauPalier_Base::TXiRelationNiveauPalier_Base;

    // 0 when none.
    uint32_t NumeroRelationNiveauPalier(uint32_t ANiveau, uint32_t APalier) const;
    TCardinalDynArray NumerosRelationsDePalier(uint32_t APalier) const;
    // By stage number.
    TCardinalDynArray PaliersDuNiveau(uint32_t ANiveau) const;
    // The national stage of a national level (CP to CE2 cycle 2, CM1 to 6e cycle 3, 5e to 3e
    // cycle 4, 2de to Terminale lycée), whatever the links say; 0 for any other level and
    // when that stage is missing.
    uint32_t PalierDeNiveau(uint32_t ANiveau) const;
};
