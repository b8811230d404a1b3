/*
 * Lays out the record that ties a textbook to its owner and tells how it becomes an article.
 * Values and genre are copied as they stand, while the textbook and the owner are translated from
 * ids to row numbers. The owner needs its genre to be known, since that genre decides which table
 * is used.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/RelationIManuelProprietaire.h"

#include <cstdint>

// "RELATIONIMANUELPROPRIETAIRE": the teacher or pupil a digital textbook's key was given to.
struct TypeNetRelationIManuelProprietaire {
    uint32_t Ident;
    uint32_t IdentIManuel;
    TypeGenreProprietaireIManuel GenreProprietaire;
    // Has to be read together with GenreProprietaire, which tells whose id it is.
    uint32_t IdentProprietaire;
    QString CleActivation;
    int32_t Statut;
    TDateTime DateFinValidite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIManuelProprietaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIManuel), TAV_CHAMP(GenreProprietaire),
                             TAV_CHAMP(IdentProprietaire), TAV_CHAMP(CleActivation),
                             TAV_CHAMP(Statut), TAV_CHAMP(DateFinValidite))

struct TDescriptionNetRelationIManuelProprietaire {
    static const TReferenceVuz<TypeRelationIManuelProprietaire, TypeNetRelationIManuelProprietaire>
        References[1];
    static const TReferenceGenreVuz<TypeRelationIManuelProprietaire,
                                    TypeNetRelationIManuelProprietaire>
        Genres[1];
    // Serves either direction, as the copied fields have the same names in both types. The two ids
    // are absent because they need a lookup, not a copy.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreProprietaire = ADe.GenreProprietaire;
        AVers.CleActivation = ADe.CleActivation;
        AVers.Statut = ADe.Statut;
        AVers.DateFinValidite = ADe.DateFinValidite;
    }
};

class TNetRelationIManuelProprietaire
    : public TNetRelationGenreVuz<TypeRelationIManuelProprietaire,
                                  TypeNetRelationIManuelProprietaire,
                                  TDescriptionNetRelationIManuelProprietaire> {
    TAV_CLASSE(TNetRelationIManuelProprietaire, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 23.
struct TInstanciateurRelationIManuelProprietaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
