#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/RelationSpecialiteEtablissement.h"

#include <cstdint>

// "RELATIONSPECIALITEETABLISSEMENT": a speciality taught in an establishment, both required.
struct TypeNetRelationSpecialiteEtablissement {
    uint32_t Ident;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSpecialiteEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSpecialite), TAV_CHAMP(IdentEtablissement))

struct TDescriptionNetRelationSpecialiteEtablissement : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationSpecialiteEtablissement,
                               TypeNetRelationSpecialiteEtablissement>
        References[2];
};

class TNetRelationSpecialiteEtablissement
    : public TNetRelationVuz<TypeRelationSpecialiteEtablissement,
                             TypeNetRelationSpecialiteEtablissement,
                             TDescriptionNetRelationSpecialiteEtablissement> {
    TAV_CLASSE(TNetRelationSpecialiteEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurRelationSpecialiteEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
