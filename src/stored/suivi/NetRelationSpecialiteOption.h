#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/RelationSpecialiteOption.h"

#include <cstdint>

// "RELATIONSPECIALITEOPTION": an option of a speciality, both required.
struct TypeNetRelationSpecialiteOption {
    uint32_t Ident;
    uint32_t IdentSpecialite;
    uint32_t IdentOption;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSpecialiteOption, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSpecialite), TAV_CHAMP(IdentOption))

struct TDescriptionNetRelationSpecialiteOption : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationSpecialiteOption, TypeNetRelationSpecialiteOption>
        References[2];
};

class TNetRelationSpecialiteOption
    : public TNetRelationVuz<TypeRelationSpecialiteOption, TypeNetRelationSpecialiteOption,
                             TDescriptionNetRelationSpecialiteOption> {
    TAV_CLASSE(TNetRelationSpecialiteOption, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurRelationSpecialiteOption {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
