/*
 * Declares the row joining a visit to an act and the table class over it, split in two: the base
 * holds the linked tables, the indexes and the reference declarations, while the derived class
 * adds const lookups over those protected indexes. The lookups return row numbers of this table,
 * not visit or act numbers.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/ActeMedical.h"
#include "school/viescolaire/PassageInfirmerie.h"

#include <cstdint>

// An act noted on an infirmary visit, once per visit.
struct TypeRelationActeMedicalPassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroPassageInfirmerie; // never 0
    uint32_t NumeroActeMedical;       // never 0
};
// The constructor and DeclarerReferencements name these fields in strings, which the compiler does
// not check, so a rename must be carried there by hand.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationActeMedicalPassageInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPassageInfirmerie), TAV_CHAMP(NumeroActeMedical))

class TXiRelationActeMedicalPassageInfirmerie_Base
    : public TXiClientServeur<TypeRelationActeMedicalPassageInfirmerie> {
    TAV_CLASSE_XI(TXiRelationActeMedicalPassageInfirmerie_Base, TXiClientServeur_)
public:
    TXiRelationActeMedicalPassageInfirmerie_Base(TXiActeMedical &AActes,
                                                 TXiPassageInfirmerie &APassages);
    void DeclarerReferencements() override;

protected:
    // Held by reference and passed on by address, so both tables must outlive this one.
    TXiActeMedical &FActes;
    TXiPassageInfirmerie &FPassages;
    using TIndex = TIndexComparaison<TypeRelationActeMedicalPassageInfirmerie>;
    TIndex *FIndexPassage; // unique: (visit, act)
    // Not unique, since one act may be noted on many visits.
    TIndex *FIndexActe;
};

class TXiRelationActeMedicalPassageInfirmerie
    : public TXiRelationActeMedicalPassageInfirmerie_Base {
    TAV_CLASSE_XI(TXiRelationActeMedicalPassageInfirmerie,
                  TXiRelationActeMedicalPassageInfirmerie_Base)
public:
    using TXiRelationActeMedicalPassageInfirmerie_Base::
        TXiRelationActeMedicalPassageInfirmerie_Base;

    // 0 when none.
    uint32_t NumeroDeRelation(uint32_t APassage, uint32_t AActe) const;
    // By act number.
    TCardinalDynArray NumerosDePassage(uint32_t APassage) const;
    TCardinalDynArray NumerosDActe(uint32_t AActe) const;
};
