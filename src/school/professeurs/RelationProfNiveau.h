#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/professeurs/Professeur.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

// A level a teacher teaches, in his order of preference.
struct TypeRelationProfNiveau {
    uint32_t Ident;
    uint32_t NumeroProf; // one row per teacher and level; never the empty teacher
    uint32_t NumeroNiveau;
    int32_t Ordre; // the teacher's lists follow increasing Ordre
    int32_t NombreMaxClasses;
    int32_t NombreClasses;
    TypeDuree DureeNiveau; // his hours at that level
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfNiveau, TAV_CHAMP(Ident), TAV_CHAMP(NumeroProf),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(Ordre), TAV_CHAMP(NombreMaxClasses),
                             TAV_CHAMP(NombreClasses), TAV_CHAMP(DureeNiveau),
                             TAV_CHAMP(CreationManuelle))

class TXiRelationProfNiveau_Base : public TXiClientServeur<TypeRelationProfNiveau> {
    TAV_CLASSE_XI(TXiRelationProfNiveau_Base, TXiClientServeur_)
public:
    TXiRelationProfNiveau_Base(TXiNiveau &ANiveaux, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiNiveau &FNiveaux;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationProfNiveau>;
    TIndex *FIndexProfNiveau; // unique
    TIndex *FIndexNiveauOrdre;
    TIndex *FIndexProfOrdre;
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
    TAV_CLASSE_XI(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)
public:
    using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProf, uint32_t ANiveau) const;
    // By increasing Ordre, then teacher.
    TCardinalDynArray RelationsDeNiveau(uint32_t ANiveau) const;
    // By increasing Ordre, then level.
    TCardinalDynArray RelationsDeProfesseur(uint32_t AProf) const;
};
