/*
 * Declares the stored link between a forecast service and a subject link, with the reference list
 * that its base template uses for conversion.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"

#include <cstdint>

// "RELATIONSERVICEPREVISIONNELMATIEREMEF": the subject-level link of a forecast service.
struct TypeNetRelationServicePrevisionnelMatiereMEF {
    uint32_t Ident;
    // Holds an identifier and not a memory number; the first entry of References translates it on
    // reading and writing.
    uint32_t IdentServicePrev;
    uint32_t IdentRelationMatiereMEF;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationServicePrevisionnelMatiereMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentServicePrev), TAV_CHAMP(IdentRelationMatiereMEF))

struct TDescriptionNetRelationServicePrevisionnelMatiereMEF : TSansValeursVuz {
    // The size must agree with the definition in the source file, and a further reference needs an
    // entry there. TSansValeursVuz stands in for a value copy, as the row has no plain field.
    static const TReferenceVuz<TypeRelationServicePrevisionnelMatiereMEF,
                               TypeNetRelationServicePrevisionnelMatiereMEF>
        References[2];
};

class TNetRelationServicePrevisionnelMatiereMEF
    : public TNetRelationVuz<TypeRelationServicePrevisionnelMatiereMEF,
                             TypeNetRelationServicePrevisionnelMatiereMEF,
                             TDescriptionNetRelationServicePrevisionnelMatiereMEF> {
    TAV_CLASSE(TNetRelationServicePrevisionnelMatiereMEF, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurRelationServicePrevisionnelMatiereMEF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
