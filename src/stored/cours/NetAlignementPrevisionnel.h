/*
 * Describes the stored form of a forecast alignment for the generic relation class, which gets the
 * subject from References and the colour from CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/AlignementPrevisionnel.h"

#include <cstdint>

// "ALIGNEMENTPREVISIONNEL": a forecast alignment, its subject required, its colour copied.
struct TypeNetAlignementPrevisionnel {
    uint32_t Ident;
    uint32_t IdentMatiere;
    TColor Couleur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAlignementPrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(Couleur))

struct TDescriptionNetAlignementPrevisionnel {
    static const TReferenceVuz<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel>
        References[1];
    // A template on both sides, so one body can serve reading and writing: the field has the same
    // name in the article and in the stored row. A plain value added to both types has to be
    // copied here too.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Couleur = ADe.Couleur;
    }
};

class TNetAlignementPrevisionnel
    : public TNetRelationVuz<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel,
                             TDescriptionNetAlignementPrevisionnel> {
    TAV_CLASSE(TNetAlignementPrevisionnel, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurAlignementPrevisionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
