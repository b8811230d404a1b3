#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// Two teachers who must not share a teaching team; a teacher paired with himself is asked
// for apart. The services store the smaller number first; the table neither reorders nor
// checks it.
struct TypeRelationProfsIncompatibles {
    uint32_t Ident;
    uint32_t NumeroProf1; // <= NumeroProf2
    uint32_t NumeroProf2;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfsIncompatibles, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProf1), TAV_CHAMP(NumeroProf2))

class TXiRelationProfsIncompatibles_Base : public TXiClientServeur<TypeRelationProfsIncompatibles> {
    TAV_CLASSE_XI(TXiRelationProfsIncompatibles_Base, TXiClientServeur_)
public:
    explicit TXiRelationProfsIncompatibles_Base(TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The first placeholder teacher, in both fields, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationProfsIncompatibles> *FIndexProf1Prof2; // unique
    TIndexComparaison<TypeRelationProfsIncompatibles> *FIndexProf2Prof1;
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
    TAV_CLASSE_XI(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)
public:
    using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

    // The row (A, B) as stored; 0 when none.
    uint32_t NumeroRelationOrdonnee(uint32_t AProf1, uint32_t AProf2) const;
    // The pair whatever the order given.
    uint32_t NumeroRelation(uint32_t AProfA, uint32_t AProfB) const;
    // By second teacher.
    TCardinalDynArray RelationsEnPremier(uint32_t AProfesseur) const;
    // By first teacher.
    TCardinalDynArray RelationsEnSecond(uint32_t AProfesseur) const;
    // A self pair once.
    TypeEnsembleCardinal RelationsDuProfesseur(uint32_t AProfesseur) const;
    // The other teacher of each pair; the teacher himself only with AGarderLuiMeme.
    TypeEnsembleCardinal ProfesseursIncompatibles(uint32_t AProfesseur, bool AGarderLuiMeme) const;
    // A self pair counts twice, once through each key.
    int32_t NombreRelations(uint32_t AProfesseur) const;
    bool EstIncompatibleAvecLuiMeme(uint32_t AProfesseur) const;
    // True as well for a teacher whose only pair is with himself: the next-year
    // distribution, its caller, tests the self pair on its own.
    bool AUnProfesseurIncompatible(uint32_t AProfesseur) const;
};
