#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiClasse;
class TXiMatiere;

// The pedagogical weight of a subject in a class; a pair without a row weighs 1.
struct TypeRelationClasseMatiere {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroMatiere; // with the class, unique
    int32_t Poids;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClasseMatiere, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(Poids))

class TXiRelationClasseMatiere_Base : public TXiClientServeur<TypeRelationClasseMatiere> {
    TAV_CLASSE_XI(TXiRelationClasseMatiere_Base, TXiClientServeur_)
public:
    TXiRelationClasseMatiere_Base(TXiClasse &AClasses, TXiMatiere &AMatieres);
    void DeclarerReferencements() override;
    // The empty class and the empty subject.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiMatiere &FMatieres;
    TIndexComparaison<TypeRelationClasseMatiere> *FIndexClasseMatiere; // unique
    TIndexComparaison<TypeRelationClasseMatiere> *FIndexMatiereClasse;
};

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
    TAV_CLASSE_XI(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base)
public:
    using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;

    // Weight 1.
    void ValeursParDefautDe(TypeRelationClasseMatiere &ARecord) const override;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AClasse, uint32_t AMatiere) const;
    // False and a weight of 1 for a pair without a row.
    bool PoidsDeMatiere(uint32_t AClasse, uint32_t AMatiere, int32_t &APoids) const;
    // By subject number.
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse) const;
    // By class number.
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const;
    // Ascending.
    TCardinalDynArray MatieresDeClasse(uint32_t AClasse) const;
};
