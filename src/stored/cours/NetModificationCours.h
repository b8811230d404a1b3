#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cours/ModificationCours.h"

#include <cstdint>

// "MODIFICATIONCOURS": the last change of a course (required) and who made it, in the table of
// the author's genre.
struct TypeNetModificationCours {
    uint32_t Ident;
    uint32_t IdentCours;
    TypeOperationCours OperationCours;
    double DateModification;
    TypeGenreIndividuAuteur GenreModifiant;
    uint32_t IdentModifiant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModificationCours, TAV_CHAMP(Ident), TAV_CHAMP(IdentCours),
                             TAV_CHAMP(OperationCours), TAV_CHAMP_DATE(DateModification),
                             TAV_CHAMP(GenreModifiant), TAV_CHAMP(IdentModifiant))

// Every author genre is accepted; a value beyond them reads and writes as nobody with
// "Article IndividuAuteur inexistant pour le genre".
struct TDescriptionNetModificationCours {
    static const TReferenceVuz<TypeModificationCours, TypeNetModificationCours> References[1];
    static const TReferenceGenreVuz<TypeModificationCours, TypeNetModificationCours> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.OperationCours = ADe.OperationCours;
        AVers.DateModification = ADe.DateModification;
        AVers.GenreModifiant = ADe.GenreModifiant;
    }
};

class TNetModificationCours
    : public TNetRelationGenreVuz<TypeModificationCours, TypeNetModificationCours,
                                  TDescriptionNetModificationCours> {
    TAV_CLASSE(TNetModificationCours, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 25 whatever the product.
struct TInstanciateurModificationCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
