/*
 * Declares the pupil and group relation: a record of two numbers, a base owning the indexes and
 * references, and a derived class with the queries.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/EleveGEP.h"
#include "school/etablissement/GroupeGEP.h"

#include <cstdint>

// A national pupil of a national group.
struct TypeRelationGroupeEleveGEP {
    uint32_t Ident;
    uint32_t NumeroEleveGEP;
    uint32_t NumeroGroupeGEP;
};
// These names are repeated as strings in the index and reference declarations and must stay
// identical there.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationGroupeEleveGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleveGEP), TAV_CHAMP(NumeroGroupeGEP))

class TXiRelationGroupeEleveGEP_Base : public TXiClientServeur<TypeRelationGroupeEleveGEP> {
    TAV_CLASSE_XI(TXiRelationGroupeEleveGEP_Base, TXiClientServeur_)
public:
    TXiRelationGroupeEleveGEP_Base(TXiEleveGEP &AEleves, TXiGroupeGEP &AGroupes);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so both tables must live longer than the relation.
    TXiEleveGEP &FEleves;
    TXiGroupeGEP &FGroupes;
    using TIndex = TIndexComparaison<TypeRelationGroupeEleveGEP>;
    // The first is unique and grouped by pupil; the second holds the same pair grouped by group.
    TIndex *FIndexEleveGroupe, *FIndexGroupeEleve;
};

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
    TAV_CLASSE_XI(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base)
public:
    using TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base;

    // Returns relation numbers, to be read through Get, not group numbers.
    TCardinalDynArray RelationsDeEleveGEP(uint32_t AEleve) const;
    TCardinalDynArray RelationsDeGroupeGEP(uint32_t AGroupe) const;
    // In pupil-number order.
    TCardinalDynArray ElevesDeGroupeGEP(uint32_t AGroupe) const;
};
