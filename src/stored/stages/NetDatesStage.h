#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/stages/DatesStage.h"

#include <cstdint>

// "DATESSTAGE": one period of an internship or of an offer, required in the table of its
// nature's genre.
struct TypeNetDatesStage {
    uint32_t Ident;
    uint32_t IdentNatureStage;
    TypeGenreNatureStage GenreNatureStage;
    double DateDebut;
    double DateFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDatesStage, TAV_CHAMP(Ident), TAV_CHAMP(IdentNatureStage),
                             TAV_CHAMP(GenreNatureStage), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin))

struct TDescriptionNetDatesStage {
    static const TReferenceGenreVuz<TypeDatesStage, TypeNetDatesStage> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreNatureStage = ADe.GenreNatureStage;
        AVers.DateDebut = ADe.DateDebut;
        AVers.DateFin = ADe.DateFin;
    }
};

class TNetDatesStage
    : public TNetRelationGenreVuz<TypeDatesStage, TypeNetDatesStage, TDescriptionNetDatesStage> {
    TAV_CLASSE(TNetDatesStage, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurDatesStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
