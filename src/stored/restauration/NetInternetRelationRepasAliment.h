#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/restauration/InternetRelationRepasAliment.h"

#include <cstdint>

// "INTERNETRELATIONREPASALIMENT": a food of a published meal, both required.
struct TypeNetInternetRelationRepasAliment {
    uint32_t Ident;
    uint32_t IdentInternetRepas;
    uint32_t IdentInternetAliment;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationRepasAliment, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetRepas), TAV_CHAMP(IdentInternetAliment))

struct TDescriptionNetInternetRelationRepasAliment : TSansValeursVuz {
    static const TReferenceVuz<TypeInternetRelationRepasAliment,
                               TypeNetInternetRelationRepasAliment>
        References[2];
};

class TNetInternetRelationRepasAliment
    : public TNetRelationVuz<TypeInternetRelationRepasAliment, TypeNetInternetRelationRepasAliment,
                             TDescriptionNetInternetRelationRepasAliment> {
    TAV_CLASSE(TNetInternetRelationRepasAliment, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, from 16 in a Tav base, always in the others.
struct TInstanciateurInternetRelationRepasAliment {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
