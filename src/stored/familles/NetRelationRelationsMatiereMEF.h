#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationRelationsMatiereMEF.h"

#include <cstdint>

// "RELATIONRELATIONSMATIEREMEF": the mother of a subject-level link. The in-memory links keep
// their mother themselves: each row read, or replayed, gives its daughter that mother. A
// daughter named as its own mother is left alone and reported.
struct TypeNetRelationRelationsMatiereMEF {
    uint32_t Ident;
    uint32_t IdentRelationMere;
    uint32_t IdentRelationFille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRelationsMatiereMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRelationMere), TAV_CHAMP(IdentRelationFille))

struct TDescriptionNetRelationRelationsMatiereMEF : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationRelationsMatiereMEF, TypeNetRelationRelationsMatiereMEF>
        References[2];
};

class TNetRelationRelationsMatiereMEF
    : public TNetRelationVuz<TypeRelationRelationsMatiereMEF, TypeNetRelationRelationsMatiereMEF,
                             TDescriptionNetRelationRelationsMatiereMEF> {
    TAV_CLASSE(TNetRelationRelationsMatiereMEF, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;

    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
    void ApresCreationArticle(uint32_t ANumero) override;
    void ApresModificationArticle(uint32_t ANumero) override;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurRelationRelationsMatiereMEF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
