#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/ListeDiffusion.h"

#include <QString>

#include <cstdint>

// "LISTEDIFFUSION": a mailing list and its owner, in the table of the owner's genre.
struct TypeNetListeDiffusion {
    uint32_t Ident;
    QString Nom;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    bool Publique;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetListeDiffusion, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
                             TAV_CHAMP(Publique))

// The owner is optional; an owner of a genre that cannot own a list reads and writes as 0
// with "Article IndividuAuteur inexistant pour le genre".
struct TDescriptionNetListeDiffusion {
    static const TReferenceGenreVuz<TypeListeDiffusion, TypeNetListeDiffusion> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Nom = ADe.Nom;
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.Publique = ADe.Publique;
    }
};

class TNetListeDiffusion : public TNetRelationGenreVuz<TypeListeDiffusion, TypeNetListeDiffusion,
                                                       TDescriptionNetListeDiffusion> {
    TAV_CLASSE(TNetListeDiffusion, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 27.
struct TInstanciateurListeDiffusion {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
