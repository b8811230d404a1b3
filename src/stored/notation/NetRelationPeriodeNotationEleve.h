#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationPeriodeNotationEleve.h"

#include <QString>

#include <cstdint>

// "RELATIONPERIODENOTATIONELEVE": a pupil's distinction for a marking period, with its comment.
struct TypeNetRelationPeriodeNotationEleve {
    uint32_t Ident;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentEleve;
    uint32_t IdentMention;
    QString Commentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPeriodeNotationEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPeriodeNotation), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentMention), TAV_CHAMP(Commentaire))

struct TDescriptionNetRelationPeriodeNotationEleve {
    static const TReferenceVuz<TypeRelationPeriodeNotationEleve,
                               TypeNetRelationPeriodeNotationEleve>
        References[3];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Commentaire = ADe.Commentaire;
    }
};

class TNetRelationPeriodeNotationEleve
    : public TNetRelationVuz<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeNotationEleve,
                             TDescriptionNetRelationPeriodeNotationEleve> {
    TAV_CLASSE(TNetRelationPeriodeNotationEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, from 10 in a Dorvane one, always in the others.
struct TInstanciateurRelationPeriodeNotationEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
