#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfAHE.h"

#include <cstdint>

// "RELATIONPROFAHE": a teacher's hours under an additional-hours code.
struct TypeNetRelationProfAHE {
    uint32_t Ident;
    uint32_t IdentAHE;
    uint32_t IdentProfesseur;
    TypeDuree DureeAHE;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfAHE, TAV_CHAMP(Ident), TAV_CHAMP(IdentAHE),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(DureeAHE))

struct TDescriptionNetRelationProfAHE {
    static const TReferenceVuz<TypeRelationProfAHE, TypeNetRelationProfAHE> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DureeAHE = ADe.DureeAHE;
    }
};

class TNetRelationProfAHE : public TNetRelationVuz<TypeRelationProfAHE, TypeNetRelationProfAHE,
                                                   TDescriptionNetRelationProfAHE> {
    TAV_CLASSE(TNetRelationProfAHE, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationProfAHE {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
