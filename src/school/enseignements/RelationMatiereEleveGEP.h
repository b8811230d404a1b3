#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/EleveGEP.h"
#include "school/enseignements/MatiereGEP.h"

#include <cstdint>

// A national subject of an imported pupil at its rank in his list. One subject may stand at
// two ranks, not twice at one.
struct TypeRelationMatiereEleveGEP {
    uint32_t Ident;
    uint32_t Rang;
    uint32_t NumeroEleveGEP;   // required
    uint32_t NumeroMatiereGEP; // required
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMatiereEleveGEP, TAV_CHAMP(Ident), TAV_CHAMP(Rang),
                             TAV_CHAMP(NumeroEleveGEP), TAV_CHAMP(NumeroMatiereGEP),
                             TAV_CHAMP(ModaliteDElection))

class TXiRelationMatiereEleveGEP_Base : public TXiClientServeur<TypeRelationMatiereEleveGEP> {
    TAV_CLASSE_XI(TXiRelationMatiereEleveGEP_Base, TXiClientServeur_)
public:
    TXiRelationMatiereEleveGEP_Base(TXiEleveGEP &AElevesGEP, TXiMatiereGEP &AMatieresGEP);

    void DeclarerReferencements() override;

protected:
    TXiEleveGEP &FElevesGEP;
    TXiMatiereGEP &FMatieresGEP;
    TIndexComparaison<TypeRelationMatiereEleveGEP> *FIndexEleveRangMatiere; // unique
    TIndexComparaison<TypeRelationMatiereEleveGEP> *FIndexMatiere;
};

class TXiRelationMatiereEleveGEP : public TXiRelationMatiereEleveGEP_Base {
    TAV_CLASSE_XI(TXiRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP_Base)
public:
    using TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base;

    uint32_t NumeroRelation(uint32_t AEleveGEP, uint32_t ARang, uint32_t AMatiereGEP) const;
    // By increasing rank.
    TCardinalDynArray RelationsDEleveGEP(uint32_t AEleveGEP) const;
    TCardinalDynArray RelationsDeMatiereGEP(uint32_t AMatiereGEP) const;
    // One entry per row, by increasing rank: a subject at two ranks comes twice.
    TCardinalDynArray MatieresDEleveGEP(uint32_t AEleveGEP) const;
};
