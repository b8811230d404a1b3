/*
 * Declares the link between levels and orientations, each row optionally qualified by a nature.
 * The base class keeps references to the three linked tables and pointers to the indexes; the
 * derived class adds the lookups. Some lookups return row numbers of this table, others the level,
 * nature or orientation numbers those rows carry, so results of the first kind can feed the
 * GetNumero accessors. Zero stands for "none", both for a pair without a row and for a row without
 * a nature.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/suivi/Nature.h"
#include "school/suivi/Orientation.h"

#include <cstdint>
#include <span>

// An orientation open from a level, with the nature of the move.
struct TypeRelationOrientationNiveau {
    uint32_t Ident;
    uint32_t NumeroNiveau;      // required
    uint32_t NumeroOrientation; // required
    uint32_t NumeroNature;      // 0: none
};
// Lists the same fields as the struct, in the same order; keep the two in step when a field is
// added.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationOrientationNiveau, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroOrientation),
                             TAV_CHAMP(NumeroNature))

class TXiRelationOrientationNiveau_Base : public TXiClientServeur<TypeRelationOrientationNiveau> {
    TAV_CLASSE_XI(TXiRelationOrientationNiveau_Base, TXiClientServeur_)
public:
    TXiRelationOrientationNiveau_Base(TXiNature &ANatures, TXiNiveau &ANiveaux,
                                      TXiOrientation &AOrientations);
    void DeclarerReferencements() override;

protected:
    // The three tables are held by reference and not owned, so they must outlive this one.
    TXiNature &FNatures;
    TXiNiveau &FNiveaux;
    TXiOrientation &FOrientations;
    // Unique: a level offers an orientation once.
    TIndexComparaison<TypeRelationOrientationNiveau> *FIndexNiveauOrientation;
    TIndexComparaison<TypeRelationOrientationNiveau> *FIndexOrientationNiveau;
    TIndexComparaison<TypeRelationOrientationNiveau> *FIndexNatureNiveau;
};

class TXiRelationOrientationNiveau : public TXiRelationOrientationNiveau_Base {
    TAV_CLASSE_XI(TXiRelationOrientationNiveau, TXiRelationOrientationNiveau_Base)
public:
    using TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ANiveau, uint32_t AOrientation) const;
    // The arrays hold row numbers of this table. Row, level, orientation and nature numbers are
    // all plain uint32_t, so the compiler does not catch a mix-up.
    TCardinalDynArray RelationsDeLOrientation(uint32_t AOrientation) const;
    TCardinalDynArray RelationsDuNiveau(uint32_t ANiveau) const;
    TCardinalDynArray RelationsDeLaNature(uint32_t ANature) const;
    TCardinalDynArray RelationsDeNatureEtNiveau(uint32_t ANature, uint32_t ANiveau) const;
    uint32_t GetNumeroOrientation(uint32_t ARelation) const;
    uint32_t GetNumeroNature(uint32_t ARelation) const;
    uint32_t GetNumeroNiveau(uint32_t ARelation) const;
    // Ascending.
    TypeListeCardinal OrientationsDuNiveau(uint32_t ANiveau) const;

    // Their rows, without 0.
    TypeEnsembleCardinal RelationsDesOrientations(std::span<const uint32_t> AOrientations) const;
    // The levels, or the natures, of those rows; a row without nature gives 0.
    TypeEnsembleCardinal NiveauxDesOrientations(std::span<const uint32_t> AOrientations) const;
    // Being a set, it holds a shared nature once: rows with natures 3, 3 and 0 give 0 and 3.
    TypeEnsembleCardinal NaturesDesOrientations(std::span<const uint32_t> AOrientations) const;
    // Each orientation's row with the level, without 0; and their natures.
    TypeEnsembleCardinal RelationsDuNiveauPourOrientations(std::span<const uint32_t> AOrientations,
                                                           uint32_t ANiveau) const;
    // An orientation brings at most one nature here, since its pair with the level is unique.
    TypeEnsembleCardinal NaturesDuNiveauPourOrientations(std::span<const uint32_t> AOrientations,
                                                         uint32_t ANiveau) const;
    // By the orientations' label.
    TypeListeCardinal OrientationsDeLaNature(uint32_t ANature) const;
    TypeListeCardinal OrientationsDeNatureEtNiveau(uint32_t ANature, uint32_t ANiveau) const;

private:
    // AChamp is a pointer to member, so one helper can serve several fields: the caller chooses
    // which number is read from the rows.
    TypeEnsembleCardinal ChampsDes(const TypeEnsembleCardinal &ARelations,
                                   uint32_t TypeRelationOrientationNiveau::*AChamp) const;
    // Takes row numbers, not orientation numbers.
    TypeListeCardinal OrientationsTrieesDe(const TCardinalDynArray &ARelations) const;
};
