#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include <cstdint>

// "RELATIONGROUPEDIVISIONGEP": a national division or group a national division is linked to, by
// genre.
struct TypeNetRelationGroupeDivisionGEP {
    uint32_t Ident;
    TypeGenreRelationRessourceGEP GenreRelationRessourceGEP;
    uint32_t IdentGroupe;
    uint32_t IdentDivision;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationGroupeDivisionGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRelationRessourceGEP), TAV_CHAMP(IdentGroupe),
                             TAV_CHAMP(IdentDivision))

struct TDescriptionNetRelationGroupeDivisionGEP {
    static const TReferenceVuz<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP>
        References[1];
    static const TReferenceGenreVuz<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRelationRessourceGEP = ADe.GenreRelationRessourceGEP;
    }
};

class TNetRelationGroupeDivisionGEP
    : public TNetRelationGenreVuz<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP,
                                  TDescriptionNetRelationGroupeDivisionGEP> {
    TAV_CLASSE(TNetRelationGroupeDivisionGEP, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationGroupeDivisionGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
