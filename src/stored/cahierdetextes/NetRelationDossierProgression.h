#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/RelationDossierProgression.h"

#include <cstdint>

// "RELATIONDOSSIERPROGRESSION": a progression folder inside another, at its rank.
struct TypeNetRelationDossierProgression {
    uint32_t Ident;
    uint32_t IdentPere;
    uint32_t IdentFils;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDossierProgression, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPere), TAV_CHAMP(IdentFils), TAV_CHAMP(Ordre))

struct TDescriptionNetRelationDossierProgression {
    static const TReferenceVuz<TypeRelationDossierProgression, TypeNetRelationDossierProgression>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Ordre = ADe.Ordre;
    }
};

class TNetRelationDossierProgression
    : public TNetRelationVuz<TypeRelationDossierProgression, TypeNetRelationDossierProgression,
                             TDescriptionNetRelationDossierProgression> {
    TAV_CLASSE(TNetRelationDossierProgression, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20.
struct TInstanciateurRelationDossierProgression {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
