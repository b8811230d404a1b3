/*
 * Declares the record that joins a visit to a symptom, and the table that holds it. A base class
 * builds the indexes and declares the references, and a derived class without data of its own adds
 * the lookups by visit, by symptom or by both.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/SymptomeMedical.h"

#include <cstdint>

// An symptom noted on an infirmary visit, once per visit.
struct TypeRelationSymptomeMedicalPassageInfirmerie {
    uint32_t Ident;
    // The shared visit templates access this field by name, so it cannot be renamed here alone.
    uint32_t NumeroPassageInfirmerie; // never 0
    uint32_t NumeroSymptomeMedical;   // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSymptomeMedicalPassageInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPassageInfirmerie), TAV_CHAMP(NumeroSymptomeMedical))

class TXiRelationSymptomeMedicalPassageInfirmerie_Base
    : public TXiClientServeur<TypeRelationSymptomeMedicalPassageInfirmerie> {
    TAV_CLASSE_XI(TXiRelationSymptomeMedicalPassageInfirmerie_Base, TXiClientServeur_)
public:
    TXiRelationSymptomeMedicalPassageInfirmerie_Base(TXiPassageInfirmerie &APassages,
                                                     TXiSymptomeMedical &ASymptomes);
    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference and not owned, and serve as the targets of the two
    // declared references.
    TXiPassageInfirmerie &FPassages;
    TXiSymptomeMedical &FSymptomes;
    using TIndex = TIndexComparaison<TypeRelationSymptomeMedicalPassageInfirmerie>;
    TIndex *FIndexPassage; // unique: (visit, symptom)
    // Not unique: the same symptom may be noted on many visits.
    TIndex *FIndexSymptome;
};

// Uses the inherited constructor, so its lookups find both indexes already created.
class TXiRelationSymptomeMedicalPassageInfirmerie
    : public TXiRelationSymptomeMedicalPassageInfirmerie_Base {
    TAV_CLASSE_XI(TXiRelationSymptomeMedicalPassageInfirmerie,
                  TXiRelationSymptomeMedicalPassageInfirmerie_Base)
public:
    using TXiRelationSymptomeMedicalPassageInfirmerie_Base::
        TXiRelationSymptomeMedicalPassageInfirmerie_Base;

    // 0 when none.
    uint32_t NumeroDeRelation(uint32_t APassage, uint32_t ASymptome) const;
    // By symptom number.
    TCardinalDynArray NumerosDePassage(uint32_t APassage) const;
    // Gives the relations, not the visits; the visit is read from each row's
    // NumeroPassageInfirmerie.
    TCardinalDynArray NumerosDeSymptome(uint32_t ASymptome) const;
};
