/*
 * Declares the table of the subjects taught by each teacher, with its two indexes and the lookups
 * that read them. The base class sets up the indexes, the references and the forbidden values, and
 * the derived class adds the queries. Results are row numbers of relations, teachers or subjects.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// A subject a teacher teaches; one of them may be the teacher's main subject.
struct TypeRelationProfMatiere {
    uint32_t Ident;
    uint32_t NumeroProf;    // required
    uint32_t NumeroMatiere; // required
    // Part of an index key, so changing it moves the row within the teacher's list.
    bool MatierePrincipale;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfMatiere, TAV_CHAMP(Ident), TAV_CHAMP(NumeroProf),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(MatierePrincipale),
                             TAV_CHAMP(CreationManuelle))

class TXiRelationProfMatiere_Base : public TXiClientServeur<TypeRelationProfMatiere> {
    TAV_CLASSE_XI(TXiRelationProfMatiere_Base, TXiClientServeur_)
public:
    TXiRelationProfMatiere_Base(TXiMatiere &AMatieres, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty subject and the empty teacher.
    void DeclarerValeursInterdites() override;

protected:
    TXiMatiere &FMatieres;
    TXiProfesseur &FProfesseurs;
    // The main subject first.
    TIndexComparaison<TypeRelationProfMatiere> *FIndexProfPrincipaleMatiere;
    // Unique: a teacher and a subject are related by one row at most.
    TIndexComparaison<TypeRelationProfMatiere> *FIndexMatiereProf;
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
    TAV_CLASSE_XI(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)
public:
    using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

    uint32_t NumeroRelationMatiereProf(uint32_t AMatiere, uint32_t AProfesseur) const;
    // The same lookup with the arguments in the other order; the result is identical.
    uint32_t NumeroRelationProfMatiere(uint32_t AProfesseur, uint32_t AMatiere) const {
        return NumeroRelationMatiereProf(AMatiere, AProfesseur);
    }
    // By teacher number.
    TCardinalDynArray RelationsProfDeLaMatiere(uint32_t AMatiere) const;
    // The main subject first, then by subject number.
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur) const;
    // In the order of RelationsProfDeLaMatiere, by teacher number.
    TCardinalDynArray ProfesseursDeLaMatiere(uint32_t AMatiere) const;
    // In the order of RelationsDuProfesseur, so a main subject is the first element.
    TCardinalDynArray MatieresDuProfesseur(uint32_t AProfesseur) const;
};
