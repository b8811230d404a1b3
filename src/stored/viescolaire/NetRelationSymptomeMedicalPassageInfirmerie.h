/*
 * Declares the stored record joining a symptom to an infirmary visit, and the class that maps it.
 * As the row carries no value of its own, the mapping consists entirely of the two references.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/RelationSymptomeMedicalPassageInfirmerie.h"

#include <cstdint>

// "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE": a symptom seen at an infirmary visit, both required;
// the stored fields carry the in-memory names but hold stored identifiers.
struct TypeNetRelationSymptomeMedicalPassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroPassageInfirmerie;
    uint32_t NumeroSymptomeMedical;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSymptomeMedicalPassageInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPassageInfirmerie), TAV_CHAMP(NumeroSymptomeMedical))

struct TDescriptionNetRelationSymptomeMedicalPassageInfirmerie : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationSymptomeMedicalPassageInfirmerie,
                               TypeNetRelationSymptomeMedicalPassageInfirmerie>
        References[2];
};

// Both ends always point to the same tables, so the base without genres is enough and its
// constructors are taken unchanged.
class TNetRelationSymptomeMedicalPassageInfirmerie
    : public TNetRelationVuz<TypeRelationSymptomeMedicalPassageInfirmerie,
                             TypeNetRelationSymptomeMedicalPassageInfirmerie,
                             TDescriptionNetRelationSymptomeMedicalPassageInfirmerie> {
    TAV_CLASSE(TNetRelationSymptomeMedicalPassageInfirmerie, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22 whatever the product.
struct TInstanciateurRelationSymptomeMedicalPassageInfirmerie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
