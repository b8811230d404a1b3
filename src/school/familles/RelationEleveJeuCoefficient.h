#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"

#include <cstdint>

// The coefficient set that applies to a pupil for a grading period.
struct TypeRelationEleveJeuCoefficient {
    uint32_t Ident;
    uint32_t NumeroEleve;           // required; one link per pupil and period
    uint32_t NumeroJeuCoefficient;  // required
    uint32_t NumeroPeriodeNotation; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveJeuCoefficient, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroJeuCoefficient),
                             TAV_CHAMP(NumeroPeriodeNotation))

class TXiRelationEleveJeuCoefficient_Base
    : public TXiClientServeur<TypeRelationEleveJeuCoefficient> {
    TAV_CLASSE_XI(TXiRelationEleveJeuCoefficient_Base, TXiClientServeur_)
public:
    TXiRelationEleveJeuCoefficient_Base(TXiEleve &AEleves, TXiJeuCoefficient &AJeux,
                                        TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiJeuCoefficient &FJeux;
    TXiPeriodeNotation &FPeriodes;
    TIndexComparaison<TypeRelationEleveJeuCoefficient> *FIndexElevePeriode;
    TIndexComparaison<TypeRelationEleveJeuCoefficient> *FIndexPeriodeEleve;
    TIndexComparaison<TypeRelationEleveJeuCoefficient> *FIndexJeuEleve;
};

class TXiRelationEleveJeuCoefficient : public TXiRelationEleveJeuCoefficient_Base {
    TAV_CLASSE_XI(TXiRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient_Base)
public:
    using TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base;

    uint32_t NumeroDeRelation(uint32_t AEleve, uint32_t APeriode) const;
    // In index order.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsDeJeu(uint32_t AJeu) const;
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const;
    uint32_t GetNumeroJeuCoefficient(uint32_t ARelation) const;
    // A period in no official slot stands for the first trimester; 0 is looked up as it is,
    // so it finds no set.
    uint32_t JeuDEleve(uint32_t AEleve, uint32_t APeriode) const;
};
