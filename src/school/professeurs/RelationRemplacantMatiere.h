#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>
#include <span>

// A subject in which a teacher may replace an absent colleague.
struct TypeRelationRemplacantMatiere {
    uint32_t Ident;
    uint32_t NumeroRemplacant; // a teacher, never the empty one; one row per teacher and subject
    uint32_t NumeroMatiere;    // never the empty subject
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRemplacantMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRemplacant), TAV_CHAMP(NumeroMatiere))

class TXiRelationRemplacantMatiere_Base : public TXiClientServeur<TypeRelationRemplacantMatiere> {
    TAV_CLASSE_XI(TXiRelationRemplacantMatiere_Base, TXiClientServeur_)
public:
    TXiRelationRemplacantMatiere_Base(TXiMatiere &AMatieres, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty subject and the empty teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiMatiere &FMatieres;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationRemplacantMatiere>;
    TIndex *FIndexRemplacantMatiere; // unique
    TIndex *FIndexMatiereRemplacant;
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
    TAV_CLASSE_XI(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)
public:
    using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

    // 0 when none, whether or not the teacher is a potential substitute.
    uint32_t NumeroRelation(uint32_t ARemplacant, uint32_t AMatiere) const;
    // By teacher.
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const;
    // By subject.
    TCardinalDynArray RelationsDeRemplacant(uint32_t ARemplacant) const;
    // Ascending.
    TCardinalDynArray MatieresDeRemplacant(uint32_t ARemplacant) const;

    // The teacher is a potential substitute (his row, else the teacher table's default
    // record) and has a row for the subject.
    bool EstRemplacantDeMatiere(uint32_t ARemplacant, uint32_t AMatiere) const;
    // False for an empty array.
    bool TousRemplacantsDeMatiere(std::span<const uint32_t> ARemplacants, uint32_t AMatiere) const;
    bool UnRemplacantDeMatiere(std::span<const uint32_t> ARemplacants, uint32_t AMatiere) const;
};
