/*
 * Describes a link between two tables that carries no data of its own. The description pairs the
 * ids of the record with the article's fields, and the table class passes this pairing to
 * TNetRelationVuz.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationDivisionMEFGEP.h"

#include <cstdint>

// "RELATIONDIVISIONMEFGEP": a course of study of a national division.
struct TypeNetRelationDivisionMEFGEP {
    uint32_t Ident;
    uint32_t IdentDivision;
    uint32_t IdentMEF;
};
// The fields are named in the same order as in the struct; keep the two lists in step when the
// layout changes.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDivisionMEFGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDivision), TAV_CHAMP(IdentMEF))

struct TDescriptionNetRelationDivisionMEFGEP : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationDivisionMEFGEP, TypeNetRelationDivisionMEFGEP>
        References[2];
};

class TNetRelationDivisionMEFGEP
    : public TNetRelationVuz<TypeRelationDivisionMEFGEP, TypeNetRelationDivisionMEFGEP,
                             TDescriptionNetRelationDivisionMEFGEP> {
    TAV_CLASSE(TNetRelationDivisionMEFGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationDivisionMEFGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
