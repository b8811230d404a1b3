#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationClasseMatiere.h"

#include <cstdint>

// "RELATIONCLASSEMATIERE": a subject of a class and its weight.
struct TypeNetRelationClasseMatiere {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentMatiere;
    int32_t Poids;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClasseMatiere, TAV_CHAMP(Ident), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(Poids))

struct TDescriptionNetRelationClasseMatiere {
    static const TReferenceVuz<TypeRelationClasseMatiere, TypeNetRelationClasseMatiere>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Poids = ADe.Poids;
    }
};

class TNetRelationClasseMatiere
    : public TNetRelationVuz<TypeRelationClasseMatiere, TypeNetRelationClasseMatiere,
                             TDescriptionNetRelationClasseMatiere> {
    TAV_CLASSE(TNetRelationClasseMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationClasseMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
