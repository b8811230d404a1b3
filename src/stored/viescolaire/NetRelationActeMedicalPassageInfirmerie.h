/*
 * Describes the stored link between an infirmary visit and a medical act. The description gives
 * the generic relation class two references and, through TSansValeursVuz, no plain values to copy.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"

#include <cstdint>

// "RELATIONACTEMEDICALPASSAGEINFIRMERIE": an act noted on an infirmary visit, both required;
// the stored fields carry the in-memory names but hold stored identifiers.
struct TypeNetRelationActeMedicalPassageInfirmerie {
    uint32_t Ident;
    // Despite its name this is not an in-memory number: it has to go through the reference table
    // before it is used as one.
    uint32_t NumeroPassageInfirmerie;
    uint32_t NumeroActeMedical;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationActeMedicalPassageInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPassageInfirmerie), TAV_CHAMP(NumeroActeMedical))

struct TDescriptionNetRelationActeMedicalPassageInfirmerie : TSansValeursVuz {
    // The size is part of the declaration, so adding a reference means changing it here and in the
    // definition.
    static const TReferenceVuz<TypeRelationActeMedicalPassageInfirmerie,
                               TypeNetRelationActeMedicalPassageInfirmerie>
        References[2];
};

class TNetRelationActeMedicalPassageInfirmerie
    : public TNetRelationVuz<TypeRelationActeMedicalPassageInfirmerie,
                             TypeNetRelationActeMedicalPassageInfirmerie,
                             TDescriptionNetRelationActeMedicalPassageInfirmerie> {
    TAV_CLASSE(TNetRelationActeMedicalPassageInfirmerie, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22 whatever the product.
struct TInstanciateurRelationActeMedicalPassageInfirmerie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
