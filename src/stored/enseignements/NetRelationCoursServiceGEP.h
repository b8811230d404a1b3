/*
 * Maps a stored row made of ids to a relation held in memory. The record gives the stored layout
 * and the description pairs its two foreign ids with fields of the article. The table class hands
 * both to TNetRelationVuz, which drives the conversion.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationCoursServiceGEP.h"

#include <cstdint>

// "RELATIONCOURSSERVICEGEP": the national service a course stands for.
struct TypeNetRelationCoursServiceGEP {
    uint32_t Ident;
    uint32_t IdentCoursTav;
    uint32_t IdentServiceGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoursServiceGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCoursTav), TAV_CHAMP(IdentServiceGEP))

struct TDescriptionNetRelationCoursServiceGEP : TSansValeursVuz {
    // The record holds nothing but ids, so no CopierValeurs is declared beside these two
    // references.
    static const TReferenceVuz<TypeRelationCoursServiceGEP, TypeNetRelationCoursServiceGEP>
        References[2];
};

class TNetRelationCoursServiceGEP
    : public TNetRelationVuz<TypeRelationCoursServiceGEP, TypeNetRelationCoursServiceGEP,
                             TDescriptionNetRelationCoursServiceGEP> {
    TAV_CLASSE(TNetRelationCoursServiceGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationCoursServiceGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
