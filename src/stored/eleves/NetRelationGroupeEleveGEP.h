/*
 * Defines the stored link between a pupil and a group, two idents beside the row's own, and binds
 * it to the program's relation record through TNetRelationVuz.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/eleves/RelationGroupeEleveGEP.h"

#include <cstdint>

// "RELATIONGROUPEELEVEGEP": a national group of a national pupil.
struct TypeNetRelationGroupeEleveGEP {
    uint32_t Ident;
    uint32_t IdentEleveGEP;
    uint32_t IdentGroupeGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationGroupeEleveGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleveGEP), TAV_CHAMP(IdentGroupeGEP))

struct TDescriptionNetRelationGroupeEleveGEP : TSansValeursVuz {
    // Holds the only description of how the two idents are resolved; a third ident in the record
    // would need its own entry and a larger size here and in the .cpp.
    static const TReferenceVuz<TypeRelationGroupeEleveGEP, TypeNetRelationGroupeEleveGEP>
        References[2];
};

class TNetRelationGroupeEleveGEP
    : public TNetRelationVuz<TypeRelationGroupeEleveGEP, TypeNetRelationGroupeEleveGEP,
                             TDescriptionNetRelationGroupeEleveGEP> {
    TAV_CLASSE(TNetRelationGroupeEleveGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationGroupeEleveGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
