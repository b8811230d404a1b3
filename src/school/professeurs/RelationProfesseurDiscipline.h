#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

// A discipline a teacher teaches in, and the hours of his service it contributes.
struct TypeRelationProfesseurDiscipline {
    uint32_t Ident;
    uint32_t NumeroProfesseur; // one link per teacher and discipline
    uint32_t NumeroDiscipline;
    TypeDuree ApportHoraire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfesseurDiscipline, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroDiscipline),
                             TAV_CHAMP(ApportHoraire))

class TXiRelationProfesseurDiscipline_Base
    : public TXiClientServeur<TypeRelationProfesseurDiscipline> {
    TAV_CLASSE_XI(TXiRelationProfesseurDiscipline_Base, TXiClientServeur_)
public:
    TXiRelationProfesseurDiscipline_Base(TXiDiscipline &ADisciplines, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The first placeholder teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiDiscipline &FDisciplines;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationProfesseurDiscipline>;
    TIndex *FIndexProfesseurDiscipline; // unique
    TIndex *FIndexDisciplineProfesseur;
    TIndex *FIndexProfesseurApport; // by decreasing contribution
};

class TXiRelationProfesseurDiscipline : public TXiRelationProfesseurDiscipline_Base {
    TAV_CLASSE_XI(TXiRelationProfesseurDiscipline, TXiRelationProfesseurDiscipline_Base)
public:
    using TXiRelationProfesseurDiscipline_Base::TXiRelationProfesseurDiscipline_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProfesseur, uint32_t ADiscipline) const;
    // By teacher.
    TCardinalDynArray RelationsDeLaDiscipline(uint32_t ADiscipline) const;
    // By decreasing contribution.
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur) const;
    // By discipline.
    TCardinalDynArray DisciplinesDuProfesseur(uint32_t AProfesseur) const;
    // By teacher.
    TCardinalDynArray ProfesseursAvecDiscipline(uint32_t ADiscipline) const;
    TCardinalDynArray DisciplinesParApportDecroissant(uint32_t AProfesseur) const;
    // The real teachers without any link, ascending.
    TCardinalDynArray ProfesseursSansDiscipline() const;
    // Those without any discipline for 0.
    TCardinalDynArray ProfesseursDeLaDiscipline(uint32_t ADiscipline) const;
    // 0 without a link.
    TypeDuree ApportHoraire(uint32_t AProfesseur, uint32_t ADiscipline) const;
    bool AUnApportHoraire(uint32_t AProfesseur, uint32_t ADiscipline) const;
    // In the order of DisciplinesDuProfesseur.
    TypeTableauDurees ApportsHorairesDuProfesseur(uint32_t AProfesseur) const;
    bool APlusieursDisciplines(uint32_t AProfesseur) const;
    // Summed by the base's duration tool (plainly outside a base).
    TypeDuree ApportHoraireTotal(uint32_t AProfesseur) const;
    // His only discipline; else his recruitment discipline when he has a link in it; else
    // the largest contribution. 0 without a link.
    uint32_t DisciplinePrincipale(uint32_t AProfesseur) const;
};
