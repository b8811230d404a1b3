#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// A teacher accompanying an absent class, group or part.
struct TypeRelationAbsenceRessourceProf {
    uint32_t Ident;
    uint32_t NumeroAbsenceRessource; // with the teacher, unique
    uint32_t NumeroProf;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationAbsenceRessourceProf, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroAbsenceRessource), TAV_CHAMP(NumeroProf))

class TXiRelationAbsenceRessourceProf_Base
    : public TXiClientServeur<TypeRelationAbsenceRessourceProf> {
    TAV_CLASSE_XI(TXiRelationAbsenceRessourceProf_Base, TXiClientServeur_)
public:
    TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource &AAbsences,
                                         TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiAbsenceRessource &FAbsences;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationAbsenceRessourceProf> *FIndexAbsenceProf; // unique
    TIndexComparaison<TypeRelationAbsenceRessourceProf> *FIndexProfAbsence;
};

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
    TAV_CLASSE_XI(TXiRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf_Base)
public:
    using TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base;

    uint32_t NumeroRelation(uint32_t AAbsence, uint32_t AProf) const;
    // By teacher.
    TCardinalDynArray RelationsDeAbsence(uint32_t AAbsence) const;
    TCardinalDynArray RelationsDeProf(uint32_t AProf) const;
    // Ascending: the teachers of an absence of a group, class or part; none for another
    // genre. Raises EExceptionArticleInexistant for a missing absence.
    TCardinalDynArray ProfsDeAbsence(uint32_t AAbsence) const;
};
