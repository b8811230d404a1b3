#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/PartieDeClasse.h"

#include <cstdint>

// A link between two class parts, mandatory or not.
struct TypeRelationPartiesDeClasse {
    uint32_t Ident;
    uint32_t NumeroPartie1;
    uint32_t NumeroPartie2;
    bool Obligatoire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationPartiesDeClasse, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPartie1), TAV_CHAMP(NumeroPartie2),
                             TAV_CHAMP(Obligatoire))

class TXiRelationPartiesDeClasse_Base : public TXiClientServeur<TypeRelationPartiesDeClasse> {
    TAV_CLASSE_XI(TXiRelationPartiesDeClasse_Base, TXiClientServeur_)
public:
    explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse &AParties);

    void DeclarerReferencements() override;

protected:
    TXiPartieDeClasse &FParties;
    TIndexComparaison<TypeRelationPartiesDeClasse> *FIndexParties12;
    TIndexComparaison<TypeRelationPartiesDeClasse> *FIndexParties21;
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
    TAV_CLASSE_XI(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)
public:
    using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

    // Both parts refuse the placeholder part, read when the declaration runs.
    void DeclarerValeursInterdites() override;

    // The link stored with that first and second part; 0 when none.
    uint32_t NumeroRelation(uint32_t APartie1, uint32_t APartie2) const;
    uint32_t NumeroRelationParties(uint32_t APartie1, uint32_t APartie2) const {
        return NumeroRelation(APartie1, APartie2);
    }
    bool EstRelation(uint32_t APartie1, uint32_t APartie2) const {
        return NumeroRelation(APartie1, APartie2) != 0;
    }
    // Stored as (A, B), then as (B, A).
    TCardinalDynArray RelationsEntreParties(uint32_t APartieA, uint32_t APartieB) const;
    // Where the part is first, then where it is second.
    TCardinalDynArray RelationsDePartie(uint32_t APartie) const;
    // The second parts of the links whose first part is APartie: links are followed one way.
    TCardinalDynArray PartiesLiees(uint32_t APartie) const;
};
