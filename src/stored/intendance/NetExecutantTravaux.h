#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/intendance/ExecutantTravaux.h"

#include <cstdint>

// "EXECUTANTTRAVAUX": who carries out a works request, in the table of the executant's genre
// (required); a genre byte beyond the enumeration reads as nobody with the genre error.
struct TypeNetExecutantTravaux {
    uint32_t Ident;
    uint32_t IdentDemandeTravaux;
    TypeGenreIndividuAuteur GenreExecutant;
    uint32_t IdentExecutant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetExecutantTravaux, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDemandeTravaux), TAV_CHAMP(GenreExecutant),
                             TAV_CHAMP(IdentExecutant))

struct TDescriptionNetExecutantTravaux {
    static const TReferenceVuz<TypeExecutantTravaux, TypeNetExecutantTravaux> References[1];
    static const TReferenceGenreVuz<TypeExecutantTravaux, TypeNetExecutantTravaux> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreExecutant = ADe.GenreExecutant;
    }
};

class TNetExecutantTravaux
    : public TNetRelationGenreVuz<TypeExecutantTravaux, TypeNetExecutantTravaux,
                                  TDescriptionNetExecutantTravaux> {
    TAV_CLASSE(TNetExecutantTravaux, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 27.
struct TInstanciateurExecutantTravaux {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
