/*
 * Links pupils and compatibility groups through a table of pairs, so one pupil can be in several
 * groups and one group can hold several pupils. The base class keeps the two referenced tables and
 * two indexes; the derived class adds const lookups that start from the pupil, the group or both.
 * The tables are held by reference, so they must outlive this one.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiEleve;
class TXiGroupeCompatibiliteEleve;

// A pupil in a compatibility group.
struct TypeRelationEleveGroupeCompatibilite {
    uint32_t Ident;
    uint32_t NumeroEleve; // with the group, unique
    uint32_t NumeroGroupeCompatibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveGroupeCompatibilite, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroGroupeCompatibilite))

class TXiRelationEleveGroupeCompatibilite_Base
    : public TXiClientServeur<TypeRelationEleveGroupeCompatibilite> {
    TAV_CLASSE_XI(TXiRelationEleveGroupeCompatibilite_Base, TXiClientServeur_)
public:
    TXiRelationEleveGroupeCompatibilite_Base(TXiEleve &AEleves,
                                             TXiGroupeCompatibiliteEleve &AGroupes);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiGroupeCompatibiliteEleve &FGroupes;
    // A pupil may have one row with group 2 and another with group 3, but a second row with group
    // 2 would break the uniqueness.
    TIndexComparaison<TypeRelationEleveGroupeCompatibilite> *FIndexEleveGroupe; // unique
    // Neither index pointer has an initialiser here, so the constructor must set both before a
    // lookup runs.
    TIndexComparaison<TypeRelationEleveGroupeCompatibilite> *FIndexGroupe;
};

class TXiRelationEleveGroupeCompatibilite : public TXiRelationEleveGroupeCompatibilite_Base {
    TAV_CLASSE_XI(TXiRelationEleveGroupeCompatibilite, TXiRelationEleveGroupeCompatibilite_Base)
public:
    using TXiRelationEleveGroupeCompatibilite_Base::TXiRelationEleveGroupeCompatibilite_Base;

    // 0 when none.
    uint32_t RelationDEleveEtGroupe(uint32_t AEleve, uint32_t AGroupe) const;
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsDeGroupe(uint32_t AGroupe) const;
    TCardinalDynArray GroupesDEleve(uint32_t AEleve) const;
    TCardinalDynArray ElevesDeGroupe(uint32_t AGroupe) const;
    // Ascending, once each; a pupil outside the group adds 0.
    TCardinalDynArray RelationsDElevesEtGroupe(const TCardinalDynArray &AEleves,
                                               uint32_t AGroupe) const;
};
