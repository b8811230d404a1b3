#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/CommentaireOrientation.h"

#include <QString>

#include <cstdint>

// "COMMENTAIREORIENTATION": the comments of guidance wishes, both fields copied.
struct TypeNetCommentaireOrientation {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCommentaireOrientation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

struct TCopieCommentaireOrientation {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetCommentaireOrientation
    : public TNetCopieVuz<TypeCommentaireOrientation, TypeNetCommentaireOrientation,
                          TCopieCommentaireOrientation> {
    TAV_CLASSE(TNetCommentaireOrientation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored in every base.
struct TInstanciateurCommentaireOrientation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
