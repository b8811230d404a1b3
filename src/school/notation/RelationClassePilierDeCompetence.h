/*
 * Declares the table linking a class to a referential at a level, split in two layers. The base
 * layer holds the neighbouring tables, the indexes and the reference declarations; the derived
 * layer adds read-only queries over them. A referential is identified by its genre and number
 * together, so callers must pass both, or use the pillar variants that fix the genre.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/Palier.h"

#include <cstdint>

// One referential (a pillar or a subject family) that a class works on at a level.
struct TypeRelationClassePilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroClasse; // required
    TypeGenreReferentiel GenreReferentiel;
    // Meaningful only with GenreReferentiel: number 4 as a pillar and number 4 as a subject family
    // are different referentials.
    uint32_t NumeroReferentiel; // required, in the table of its genre
    uint32_t NumeroPalier;      // required
};
// The field names listed here are the ones the constructor and DeclarerReferencements repeat as
// strings; rename them together.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClassePilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(GenreReferentiel),
                             TAV_CHAMP(NumeroReferentiel), TAV_CHAMP(NumeroPalier))

class TXiRelationClassePilierDeCompetence_Base
    : public TXiClientServeur<TypeRelationClassePilierDeCompetence> {
    TAV_CLASSE_XI(TXiRelationClassePilierDeCompetence_Base, TXiClientServeur_)
public:
    TXiRelationClassePilierDeCompetence_Base(TXiClasse &AClasses, TXiMetaMatiere &AMetaMatieres,
                                             TXiPalier &APaliers, TXiPilierDeCompetence &APiliers);

    // Extends the parent's declarations, which the override calls before adding the class, level
    // and referential links.
    void DeclarerReferencements() override;

protected:
    // These tables are held by reference and not owned, so they must outlive this one.
    TXiClasse &FClasses;
    TXiMetaMatiere &FMetaMatieres;
    TXiPalier &FPaliers;
    TXiPilierDeCompetence &FPiliers;
    // Class, genre, referential, level: unique.
    TIndexComparaison<TypeRelationClassePilierDeCompetence> *FIndexClasse;
    // Genre, referential, level, class.
    TIndexComparaison<TypeRelationClassePilierDeCompetence> *FIndexReferentiel;
    // Not unique: many rows can share a level.
    TIndexComparaison<TypeRelationClassePilierDeCompetence> *FIndexPalier;
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
    TAV_CLASSE_XI(TXiRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence_Base)
public:
    using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;

    // All four values are needed to single out a row; the queries below take fewer and return
    // several.
    uint32_t RelationDeClasse(uint32_t AClasse, TypeGenreReferentiel AGenre, uint32_t AReferentiel,
                              uint32_t APalier) const;
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray RelationsDeClasseEtGenre(uint32_t AClasse, TypeGenreReferentiel AGenre) const;
    TCardinalDynArray RelationsDeClasseEtPilier(uint32_t AClasse, uint32_t APilier) const;
    // Covers every level; RelationsDeReferentielEtPalier narrows the same search to one. Note that
    // the two take the genre and the number in opposite orders.
    TCardinalDynArray RelationsDeReferentiel(uint32_t AReferentiel,
                                             TypeGenreReferentiel AGenre) const;
    TCardinalDynArray RelationsDeReferentielEtPalier(TypeGenreReferentiel AGenre,
                                                     uint32_t AReferentiel, uint32_t APalier) const;
    TCardinalDynArray RelationsDePilierEtPalier(uint32_t APilier, uint32_t APalier) const {
        return RelationsDeReferentielEtPalier(GR_PilierDeCompetence, APilier, APalier);
    }
    // Every class's rows at the level.
    TCardinalDynArray RelationsDePalierDeClasse(uint32_t APalier) const;
    // Takes a row number as returned by the queries above, not a class number.
    uint32_t PalierDeRelationClasse(uint32_t ANumero) const;

    // The level is matched exactly here, so 0 does not mean every level as it does in
    // ReferentielsDeClasse.
    TypeEnsembleCardinal ClassesDeReferentiel(TypeGenreReferentiel AGenre, uint32_t AReferentiel,
                                              uint32_t APalier) const;
    TypeEnsembleCardinal ClassesDePilier(uint32_t APilier, uint32_t APalier) const {
        return ClassesDeReferentiel(GR_PilierDeCompetence, APilier, APalier);
    }
    // APalier 0 takes every level.
    TypeEnsembleCardinal ReferentielsDeClasse(TypeGenreReferentiel AGenre, uint32_t AClasse,
                                              uint32_t APalier) const;
    // The class's rows on modern-language pillars.
    TypeEnsembleCardinal RelationsLVEDeClasse(uint32_t AClasse) const;
};
