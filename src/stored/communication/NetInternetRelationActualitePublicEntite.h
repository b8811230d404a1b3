#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/InternetRelationActualitePublicEntite.h"

#include <cstdint>

// "INTERNETRELATIONACTUALITEPUBLICENTITE": a class or a group a news item is published to, and
// which of its people it reaches; the item and the entity required.
struct TypeNetInternetRelationActualitePublicEntite {
    uint32_t Ident;
    uint32_t IdentInternetActualite;
    TypeGenreInternetEntite GenreEntite;
    uint32_t IdentEntite;
    TypeGenreInternetIndividu GenreIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationActualitePublicEntite, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetActualite), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(IdentEntite), TAV_CHAMP(GenreIndividu))

struct TDescriptionNetInternetRelationActualitePublicEntite {
    static const TReferenceVuz<TypeInternetRelationActualitePublicEntite,
                               TypeNetInternetRelationActualitePublicEntite>
        References[1];
    static const TReferenceGenreVuz<TypeInternetRelationActualitePublicEntite,
                                    TypeNetInternetRelationActualitePublicEntite>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreEntite = ADe.GenreEntite;
        AVers.GenreIndividu = ADe.GenreIndividu;
    }
};

class TNetInternetRelationActualitePublicEntite
    : public TNetRelationGenreVuz<TypeInternetRelationActualitePublicEntite,
                                  TypeNetInternetRelationActualitePublicEntite,
                                  TDescriptionNetInternetRelationActualitePublicEntite> {
    TAV_CLASSE(TNetInternetRelationActualitePublicEntite, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurInternetRelationActualitePublicEntite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
