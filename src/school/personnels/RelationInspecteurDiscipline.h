#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/InspecteurPedagogique.h"

#include <cstdint>

// A discipline an inspector covers.
struct TypeRelationInspecteurDiscipline {
    uint32_t Ident;
    uint32_t NumeroInspecteur; // required
    uint32_t NumeroDiscipline; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationInspecteurDiscipline, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroInspecteur), TAV_CHAMP(NumeroDiscipline))

class TXiRelationInspecteurDiscipline_Base
    : public TXiClientServeur<TypeRelationInspecteurDiscipline> {
    TAV_CLASSE_XI(TXiRelationInspecteurDiscipline_Base, TXiClientServeur_)
public:
    TXiRelationInspecteurDiscipline_Base(TXiDiscipline &ADisciplines,
                                         TXiInspecteurPedagogique &AInspecteurs);

    void DeclarerReferencements() override;

protected:
    TXiDiscipline &FDisciplines;
    TXiInspecteurPedagogique &FInspecteurs;
    TIndexComparaison<TypeRelationInspecteurDiscipline> *FIndexInspecteurDiscipline;
    TIndexComparaison<TypeRelationInspecteurDiscipline> *FIndexDisciplineInspecteur;
};

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
    TAV_CLASSE_XI(TXiRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline_Base)
public:
    using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;

    TCardinalDynArray DInspecteur(uint32_t AInspecteur) const;
    TCardinalDynArray DeDiscipline(uint32_t ADiscipline) const;
};
