#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationServicesPrevisionnels.h"

#include <cstdint>

// "RELATIONSERVICESPREVISIONNELS": a forecast service under its father. The in-memory services
// keep their father themselves: each row read, or replayed, gives its son that father and
// makes it a father when it has sons or its father is a grouping. A son named as its own
// father, or already under another relation, is left alone and reported (the forecast checks
// then mend the rows).
struct TypeNetRelationServicesPrevisionnels {
    uint32_t Ident;
    uint32_t IdentServicePere;
    uint32_t IdentServiceFils;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationServicesPrevisionnels, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentServicePere), TAV_CHAMP(IdentServiceFils))

struct TDescriptionNetRelationServicesPrevisionnels : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationServicesPrevisionnels,
                               TypeNetRelationServicesPrevisionnels>
        References[2];
};

class TNetRelationServicesPrevisionnels
    : public TNetRelationVuz<TypeRelationServicesPrevisionnels,
                             TypeNetRelationServicesPrevisionnels,
                             TDescriptionNetRelationServicesPrevisionnels> {
    TAV_CLASSE(TNetRelationServicesPrevisionnels, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;

    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurRelationServicesPrevisionnels {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
