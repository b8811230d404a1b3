#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cahierdetextes/RelationDetachementCDTRessource.h"

#include <cstdint>

// "RELATIONDETACHEMENTCDTRESSOURCE": a resource a homework-book detachment holds, among those a
// course can hold, over its weeks, with its subject.
struct TypeNetRelationDetachementCDTRessource {
    uint32_t Ident;
    uint32_t IdentDetachementCDT;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    TypeDomaine DomaineRelation;
    uint32_t IdentMatiere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDetachementCDTRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDetachementCDT), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(DomaineRelation),
                             TAV_CHAMP(IdentMatiere))

struct TDescriptionNetRelationDetachementCDTRessource {
    static const TReferenceVuz<TypeRelationDetachementCDTRessource,
                               TypeNetRelationDetachementCDTRessource>
        References[2];
    static const TReferenceGenreVuz<TypeRelationDetachementCDTRessource,
                                    TypeNetRelationDetachementCDTRessource>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
        AVers.DomaineRelation = ADe.DomaineRelation;
    }
};

class TNetRelationDetachementCDTRessource
    : public TNetRelationGenreVuz<TypeRelationDetachementCDTRessource,
                                  TypeNetRelationDetachementCDTRessource,
                                  TDescriptionNetRelationDetachementCDTRessource> {
    TAV_CLASSE(TNetRelationDetachementCDTRessource, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 24.
struct TInstanciateurRelationDetachementCDTRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
