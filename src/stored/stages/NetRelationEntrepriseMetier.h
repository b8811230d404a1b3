#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/RelationEntrepriseMetier.h"

#include <cstdint>

// "RELATIONENTREPRISEMETIER": a trade a company offers.
struct TypeNetRelationEntrepriseMetier {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    uint32_t IdentMetier;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEntrepriseMetier, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEntreprise), TAV_CHAMP(IdentMetier))

struct TDescriptionNetRelationEntrepriseMetier : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationEntrepriseMetier, TypeNetRelationEntrepriseMetier>
        References[2];
};

class TNetRelationEntrepriseMetier
    : public TNetRelationVuz<TypeRelationEntrepriseMetier, TypeNetRelationEntrepriseMetier,
                             TDescriptionNetRelationEntrepriseMetier> {
    TAV_CLASSE(TNetRelationEntrepriseMetier, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20.
struct TInstanciateurRelationEntrepriseMetier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
