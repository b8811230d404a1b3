/*
 * Declares the link record between a forecast class and a main teacher, and its table in two
 * layers. The base class holds the indexes and declares the references and forbidden values, while
 * the derived class adds only queries that read through those indexes.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiClassePrev;
class TXiProfesseur;

// A main teacher of one of next year's classes.
struct TypeRelationClassePrevPP {
    uint32_t Ident;
    // The .cpp also names this field and the next as strings for indexes and references, so a
    // rename must be made there too.
    uint32_t NumeroClassePrev;
    uint32_t NumeroProfesseur; // with the class, unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClassePrevPP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroClassePrev), TAV_CHAMP(NumeroProfesseur))

class TXiRelationClassePrevPP_Base : public TXiClientServeur<TypeRelationClassePrevPP> {
    TAV_CLASSE_XI(TXiRelationClassePrevPP_Base, TXiClientServeur_)
public:
    TXiRelationClassePrevPP_Base(TXiClassePrev &AClasses, TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;
    // The empty teacher.
    void DeclarerValeursInterdites() override;

protected:
    // Held by reference, not owned: both tables must outlive this one.
    TXiClassePrev &FClasses;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationClassePrevPP> *FIndexClasseProfesseur; // unique
    TIndexComparaison<TypeRelationClassePrevPP> *FIndexProfesseurClasse;
};

class TXiRelationClassePrevPP : public TXiRelationClassePrevPP_Base {
    TAV_CLASSE_XI(TXiRelationClassePrevPP, TXiRelationClassePrevPP_Base)
public:
    using TXiRelationClassePrevPP_Base::TXiRelationClassePrevPP_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AClasse, uint32_t AProfesseur) const;
    // By teacher number.
    TCardinalDynArray RelationsDeClassePrev(uint32_t AClasse) const;
    // By class number.
    TCardinalDynArray RelationsDeProfesseur(uint32_t AProfesseur) const;
    // Ascending.
    TCardinalDynArray ProfesseursPrincipaux(uint32_t AClasse) const;
};
