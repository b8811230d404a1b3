#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/RelationClassePrevMEF.h"

#include <cstdint>

// "RELATIONCLASSEPREVMEF": a course of study of a forecast class and its headcount.
struct TypeNetRelationClassePrevMef {
    uint32_t Ident;
    uint32_t IdentClassePrev;
    uint32_t IdentMef;
    uint32_t Effectif;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClassePrevMef, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClassePrev), TAV_CHAMP(IdentMef), TAV_CHAMP(Effectif))

struct TDescriptionNetRelationClassePrevMef {
    static const TReferenceVuz<TypeRelationClassePrevMEF, TypeNetRelationClassePrevMef>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Effectif = ADe.Effectif;
    }
};

class TNetRelationClassePrevMef
    : public TNetRelationVuz<TypeRelationClassePrevMEF, TypeNetRelationClassePrevMef,
                             TDescriptionNetRelationClassePrevMef> {
    TAV_CLASSE(TNetRelationClassePrevMef, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationClassePrevMef {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
