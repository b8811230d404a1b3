#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/conseils/GenreDelegueClasseResponsable.h"
#include "school/conseils/RelationClasseResponsable.h"

#include <cstdint>

// "RELATIONCLASSERESPONSABLE": a parents' delegate of a class.
struct TypeNetRelationClasseResponsable {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentResponsable;
    TypeGenreDelegueClasseResponsable GenreDelegue;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClasseResponsable, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentResponsable),
                             TAV_CHAMP(GenreDelegue))

struct TDescriptionNetRelationClasseResponsable {
    static const TReferenceVuz<TypeRelationClasseResponsable, TypeNetRelationClasseResponsable>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreDelegue = ADe.GenreDelegue;
    }
};

class TNetRelationClasseResponsable
    : public TNetRelationVuz<TypeRelationClasseResponsable, TypeNetRelationClasseResponsable,
                             TDescriptionNetRelationClasseResponsable> {
    TAV_CLASSE(TNetRelationClasseResponsable, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationClasseResponsable {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
