/*
 * Describes the rows that link teachers to progressions and the table that searches them. The base
 * class declares the indexes and references, and the derived class adds const lookups on top of
 * them. Results come as row numbers, as ordered lists of teacher or progression numbers, or as
 * sets of them.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/Progression.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// A teacher who shares a progression; Proprietaire when the teacher owns it.
struct TypeRelationProgressionProfesseur {
    uint32_t Ident;
    uint32_t NumeroProgression; // required
    uint32_t NumeroProfesseur;  // required
    // Several rows of a progression may carry true, since the index on this column is not unique.
    bool Proprietaire;
};
// CreerIndex and DeclarerReferencement name these fields in strings, so renaming one means
// changing the strings in the constructor and in DeclarerReferencements as well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProgressionProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProgression), TAV_CHAMP(NumeroProfesseur),
                             TAV_CHAMP(Proprietaire))

class TXiRelationProgressionProfesseur_Base
    : public TXiClientServeur<TypeRelationProgressionProfesseur> {
    TAV_CLASSE_XI(TXiRelationProgressionProfesseur_Base, TXiClientServeur_)
public:
    TXiRelationProgressionProfesseur_Base(TXiProfesseur &AProfesseurs,
                                          TXiProgression &AProgressions);

    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference and must outlive this one.
    TXiProfesseur &FProfesseurs;
    TXiProgression &FProgressions;
    TIndexComparaison<TypeRelationProgressionProfesseur> *FIndexProgressionProfesseur; // unique
    // Groups a progression's rows by ownership, non-owners before owners.
    TIndexComparaison<TypeRelationProgressionProfesseur> *FIndexProgressionProprietaire;
    TIndexComparaison<TypeRelationProgressionProfesseur> *FIndexProfesseur;
};

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
    TAV_CLASSE_XI(TXiRelationProgressionProfesseur, TXiRelationProgressionProfesseur_Base)
public:
    using TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base;

    // Row number of the pair, 0 when the teacher is not on the progression.
    uint32_t NumeroDeRelation(uint32_t AProgression, uint32_t AProfesseur) const;
    // Non-owners first.
    TCardinalDynArray NumerosDeProgression(uint32_t AProgression) const;
    TCardinalDynArray NumerosDeProfesseur(uint32_t AProfesseur) const;
    // By teacher number.
    TypeListeCardinal ProfesseursDeProgression(uint32_t AProgression) const;
    // By row number.
    TypeListeCardinal ProgressionsDeProfesseur(uint32_t AProfesseur) const;
    // Both numbers non-zero and the teacher on the progression.
    bool ProfesseurAProgression(uint32_t AProgression, uint32_t AProfesseur) const;
    // Every progression the teacher has, by title, level, subject.
    TypeListeCardinal ProgressionsDeProfesseurParTitre(uint32_t AProfesseur) const;
    // The owners for true, the other teachers for false; no value returns both.
    TypeEnsembleCardinal ProfesseursDeProgressionProprietaires(uint32_t AProgression,
                                                               bool AProprietaire) const;
    TypeEnsembleCardinal ProprietairesDeProgression(uint32_t AProgression) const {
        return ProfesseursDeProgressionProprietaires(AProgression, true);
    }
    TypeEnsembleCardinal ProgressionsDeProfesseurNiveauEtMatiere(uint32_t AProfesseur,
                                                                 uint32_t ANiveau,
                                                                 uint32_t AMatiere) const;
    // Takes a row number, not a progression or teacher number.
    uint32_t GetNumeroProgression(uint32_t ARelation) const;
};
