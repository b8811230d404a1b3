#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationCoursEtiquette.h"

#include <cstdint>

// "RELATIONCOURSETIQUETTE": a label a course carries in one cycle.
struct TypeNetRelationCoursEtiquette {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentEtiquetteCours;
    uint32_t Cycle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoursEtiquette, TAV_CHAMP(Ident), TAV_CHAMP(IdentCours),
                             TAV_CHAMP(IdentEtiquetteCours), TAV_CHAMP(Cycle))

struct TDescriptionNetRelationCoursEtiquette {
    static const TReferenceVuz<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquette>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Cycle = ADe.Cycle;
    }
};

class TNetRelationCoursEtiquette
    : public TNetRelationVuz<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquette,
                             TDescriptionNetRelationCoursEtiquette> {
    TAV_CLASSE(TNetRelationCoursEtiquette, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 10.
struct TInstanciateurRelationCoursEtiquette {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
