/*
 * Declares the link between a rights profile and a nature, and the table that stores it. The base
 * class owns the setup: it receives the four neighbouring tables, creates the indexes and declares
 * the references. The derived class adds no data and only reads, through the protected index
 * pointers it inherits. Queries return relation numbers, except those that return natures, which
 * read the nature out of each relation.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/viescolaire/GenreNaturePunitionSanction.h"
#include "school/viescolaire/GenreProfilAutorisation.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"

#include <cstdint>

// A nature of punishment or sanction a rights profile may give.
struct TypeRelationProfilAutorisationNaturePunitionSanction {
    // Absent from both index keys, so searches can leave it at 0.
    uint32_t Ident;
    // The order of the fields matters: search keys are built by position, as in {0, profile genre,
    // profile number, nature genre, nature number}. Moving a field means updating each of those
    // initialisers.
    TypeGenreProfilAutorisation GenreProfilAutorisation;
    uint32_t NumeroProfilAutorisation; // in the profile table of its genre
    TypeGenreNaturePunitionSanction GenreNature;
    uint32_t NumeroNature; // in the nature table of its genre
};
// Index and reference declarations name these fields by strings, so renaming one means changing
// the strings in the constructor and in DeclarerReferencements too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfilAutorisationNaturePunitionSanction, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreProfilAutorisation),
                             TAV_CHAMP(NumeroProfilAutorisation), TAV_CHAMP(GenreNature),
                             TAV_CHAMP(NumeroNature))

class TXiRelationProfilAutorisationNaturePunitionSanction_Base
    : public TXiClientServeur<TypeRelationProfilAutorisationNaturePunitionSanction> {
    TAV_CLASSE_XI(TXiRelationProfilAutorisationNaturePunitionSanction_Base, TXiClientServeur_)
public:
    TXiRelationProfilAutorisationNaturePunitionSanction_Base(
        TXiAutorisationPersonnel &AProfilsPersonnel, TXiAutorisationProfesseur &AProfilsProfesseur,
        TXiNaturePunition &ANaturesPunition, TXiNatureSanction &ANaturesSanction);

    // Runs the parent's declarations first, then adds the profile and nature references.
    void DeclarerReferencements() override;

protected:
    // These four tables are held by reference and not owned, so they must outlive any use made of
    // them here.
    TXiAutorisationPersonnel &FProfilsPersonnel;
    TXiAutorisationProfesseur &FProfilsProfesseur;
    TXiNaturePunition &FNaturesPunition;
    TXiNatureSanction &FNaturesSanction;
    // A profile is linked once to a nature.
    TIndexComparaison<TypeRelationProfilAutorisationNaturePunitionSanction> *FIndexProfilNature;
    // Not unique, because several profiles may be linked to the same nature.
    TIndexComparaison<TypeRelationProfilAutorisationNaturePunitionSanction> *FIndexNature;
};

// Inherits the base constructor unchanged, so creating one also builds the indexes that its
// queries depend on.
class TXiRelationProfilAutorisationNaturePunitionSanction
    : public TXiRelationProfilAutorisationNaturePunitionSanction_Base {
    TAV_CLASSE_XI(TXiRelationProfilAutorisationNaturePunitionSanction,
                  TXiRelationProfilAutorisationNaturePunitionSanction_Base)
public:
    using TXiRelationProfilAutorisationNaturePunitionSanction_Base::
        TXiRelationProfilAutorisationNaturePunitionSanction_Base;

    // Needs all four parts of the key, which identify at most one relation; 0 when none.
    uint32_t NumeroRelation(TypeGenreProfilAutorisation AGenreProfil, uint32_t ANumeroProfil,
                            TypeGenreNaturePunitionSanction AGenreNature,
                            uint32_t ANumeroNature) const;
    // By nature kind, then nature.
    TCardinalDynArray RelationsDeProfil(uint32_t ANumeroProfil,
                                        TypeGenreProfilAutorisation AGenreProfil) const;
    // Covers profiles of both genres; use RelationsDeNaturePourGenreProfil to keep only one.
    TCardinalDynArray RelationsDeNature(uint32_t ANumeroNature,
                                        TypeGenreNaturePunitionSanction AGenreNature) const;
    // GPA_Professeur for a missing relation.
    TypeGenreProfilAutorisation GenreProfilDeRelation(uint32_t ARelation) const;
    // GNPS_Punition for a missing relation.
    TypeGenreNaturePunitionSanction GenreNatureDeRelation(uint32_t ARelation) const;
    uint32_t NumeroNatureDeRelation(uint32_t ARelation) const;
    // Ascending.
    TCardinalDynArray
    RelationsDeNaturePourGenreProfil(TypeGenreProfilAutorisation AGenreProfil,
                                     uint32_t ANumeroNature,
                                     TypeGenreNaturePunitionSanction AGenreNature) const;
    // Returns relation numbers, not natures, in ascending order of relation.
    TCardinalDynArray
    RelationsDeProfilPourGenreNature(TypeGenreNaturePunitionSanction AGenreNature,
                                     uint32_t ANumeroProfil,
                                     TypeGenreProfilAutorisation AGenreProfil) const;
    // The natures of that kind linked to the profile, ascending.
    TCardinalDynArray NaturesPunitionDeProfil(uint32_t ANumeroProfil,
                                              TypeGenreProfilAutorisation AGenreProfil) const;
    TCardinalDynArray NaturesSanctionDeProfil(uint32_t ANumeroProfil,
                                              TypeGenreProfilAutorisation AGenreProfil) const;

private:
    // Common body of the two public methods that list natures; the genre is a parameter because
    // punishment and sanction numbers belong to separate tables and must not be mixed in one list.
    TCardinalDynArray NaturesDeProfil(uint32_t ANumeroProfil,
                                      TypeGenreProfilAutorisation AGenreProfil,
                                      TypeGenreNaturePunitionSanction AGenreNature) const;
};
