#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/ElementDossier.h"

#include <cstdint>

// "ELEMENTDOSSIER": one element of a case file, the case file required, the element required
// in the table of its genre (a genre past the eleven is refused).
struct TypeNetElementDossier {
    uint32_t Ident;
    uint32_t IdentDossier;
    TypeGenreElementDossier GenreElement;
    uint32_t IdentElement;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetElementDossier, TAV_CHAMP(Ident), TAV_CHAMP(IdentDossier),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(IdentElement),
                             TAV_CHAMP(PublicationWeb))

struct TDescriptionNetElementDossier {
    static const TReferenceVuz<TypeElementDossier, TypeNetElementDossier> References[1];
    static const TReferenceGenreVuz<TypeElementDossier, TypeNetElementDossier> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreElement = ADe.GenreElement;
        AVers.PublicationWeb = ADe.PublicationWeb;
    }
};

class TNetElementDossier : public TNetRelationGenreVuz<TypeElementDossier, TypeNetElementDossier,
                                                       TDescriptionNetElementDossier> {
    TAV_CLASSE(TNetElementDossier, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurElementDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
