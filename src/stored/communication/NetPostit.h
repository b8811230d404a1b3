#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/Postit.h"

#include <QString>

#include <cstdint>

// "POSTIT": an individual's sticky note, the individual optional in the table of the genre; a
// genre byte beyond the enumeration is nobody with the genre error.
struct TypeNetPostit {
    uint32_t Ident;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    QString Contenu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPostit, TAV_CHAMP(Ident), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(Contenu))

struct TDescriptionNetPostit {
    static const TReferenceGenreVuz<TypePostit, TypeNetPostit> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.Contenu = ADe.Contenu;
    }
};

class TNetPostit : public TNetRelationGenreVuz<TypePostit, TypeNetPostit, TDescriptionNetPostit> {
    TAV_CLASSE(TNetPostit, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 26.
struct TInstanciateurPostit {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
