/*
 * Describes the table that links a national teacher to a national discipline with the hours
 * brought, and the lookups over it. The record carries the two numbers that identify it and a
 * duration. The base class holds the two referenced tables and three indexes, and the derived
 * class adds only queries, inheriting the base constructor.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

// The hours a national teacher brings to a national discipline. No identifier: a row is
// found by its pair.
struct TypeRelationProfesseurGEPDisciplineGEP {
    // The two numbers together stand in for the missing Ident, so neither identifies a row alone.
    uint32_t NumeroProfesseurGEP;
    uint32_t NumeroDisciplineGEP;
    TypeDuree ApportHoraire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfesseurGEPDisciplineGEP, TAV_CHAMP(NumeroProfesseurGEP),
                             TAV_CHAMP(NumeroDisciplineGEP), TAV_CHAMP(ApportHoraire))

class TXiRelationProfesseurGEPDisciplineGEP_Base
    : public TXiClientServeur<TypeRelationProfesseurGEPDisciplineGEP> {
    TAV_CLASSE_XI(TXiRelationProfesseurGEPDisciplineGEP_Base, TXiClientServeur_)
public:
    TXiRelationProfesseurGEPDisciplineGEP_Base(TXiDisciplineGEP &ADisciplines,
                                               TXiProfesseurGEP &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so both tables must outlive this one.
    TXiDisciplineGEP &FDisciplines;
    TXiProfesseurGEP &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationProfesseurGEPDisciplineGEP>;
    TIndex *FIndexProfesseurDiscipline, *FIndexDisciplineProfesseur, *FIndexProfesseurApport;
};

class TXiRelationProfesseurGEPDisciplineGEP : public TXiRelationProfesseurGEPDisciplineGEP_Base {
    TAV_CLASSE_XI(TXiRelationProfesseurGEPDisciplineGEP, TXiRelationProfesseurGEPDisciplineGEP_Base)
public:
    using TXiRelationProfesseurGEPDisciplineGEP_Base::TXiRelationProfesseurGEPDisciplineGEP_Base;

    // Teacher first, then discipline. Both are plain uint32_t, so swapped arguments compile
    // without a word, whereas the constructor takes its tables the other way round, disciplines
    // first.
    uint32_t NumeroRelation(uint32_t AProfesseur, uint32_t ADiscipline) const;
    // By teacher.
    TCardinalDynArray RelationsDeDiscipline(uint32_t ADiscipline) const;
    // From the largest contribution to the smallest.
    TCardinalDynArray RelationsDeProfesseur(uint32_t AProfesseur) const;
    // In teacher-number order.
    TCardinalDynArray ProfesseursDeDiscipline(uint32_t ADiscipline) const;
};
