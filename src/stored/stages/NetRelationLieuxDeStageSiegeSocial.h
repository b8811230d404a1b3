#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/RelationLieuxDeStageSiegeSocial.h"

#include <cstdint>

// "RELATIONLIEUXDESTAGESIEGESOCIAL": the head office of an internship place, both of them
// companies.
struct TypeNetRelationLieuxDeStageSiegeSocial {
    uint32_t Ident;
    uint32_t IdentSiegeSocial;
    uint32_t IdentEntreprise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationLieuxDeStageSiegeSocial, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSiegeSocial), TAV_CHAMP(IdentEntreprise))

struct TDescriptionNetRelationLieuxDeStageSiegeSocial : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationLieuxDeStageSiegeSocial,
                               TypeNetRelationLieuxDeStageSiegeSocial>
        References[2];
};

class TNetRelationLieuxDeStageSiegeSocial
    : public TNetRelationVuz<TypeRelationLieuxDeStageSiegeSocial,
                             TypeNetRelationLieuxDeStageSiegeSocial,
                             TDescriptionNetRelationLieuxDeStageSiegeSocial> {
    TAV_CLASSE(TNetRelationLieuxDeStageSiegeSocial, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationLieuxDeStageSiegeSocial {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
