/*
 * Describes how the family and sub-family of an element are stored. The record keeps the element's
 * genre beside its identifier, and the net class derives from TNetRelationGenreVuz to handle that
 * pair.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/familles/RelationFamille.h"

#include <cstdint>

// "RELATIONFAMILLE": the family and sub-family of an element, in the table of its genre (never
// no genre).
struct TypeNetRelationFamille {
    uint32_t Ident;
    uint32_t IdentElement;
    uint32_t IdentFamille;
    uint32_t IdentSousFamille;
    // Tells which table IdentElement refers to; the identifier alone is ambiguous.
    TypeGenreFamille GenreFamilleElement;
};
// Same order as the record, where the genre comes last.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationFamille, TAV_CHAMP(Ident), TAV_CHAMP(IdentElement),
                             TAV_CHAMP(IdentFamille), TAV_CHAMP(IdentSousFamille),
                             TAV_CHAMP(GenreFamilleElement))

struct TDescriptionNetRelationFamille {
    static const TReferenceVuz<TypeRelationFamille, TypeNetRelationFamille> References[2];
    static const TReferenceGenreVuz<TypeRelationFamille, TypeNetRelationFamille> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // The only plain value of the record. It must be carried over for Genres to find the table
        // of the element.
        AVers.GenreFamilleElement = ADe.GenreFamilleElement;
    }
};

class TNetRelationFamille : public TNetRelationGenreVuz<TypeRelationFamille, TypeNetRelationFamille,
                                                        TDescriptionNetRelationFamille> {
    TAV_CLASSE(TNetRelationFamille, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but common bases from 20.
struct TInstanciateurRelationFamille {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
