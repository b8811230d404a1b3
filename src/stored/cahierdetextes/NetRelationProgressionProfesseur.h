#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/RelationProgressionProfesseur.h"

#include <cstdint>

// "RELATIONPROGRESSIONPROFESSEUR": a teacher sharing a progression, its owner or not.
struct TypeNetRelationProgressionProfesseur {
    uint32_t Ident;
    uint32_t IdentProgression;
    uint32_t IdentProfesseur;
    bool Proprietaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProgressionProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProgression), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(Proprietaire))

struct TDescriptionNetRelationProgressionProfesseur {
    static const TReferenceVuz<TypeRelationProgressionProfesseur,
                               TypeNetRelationProgressionProfesseur>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Proprietaire = ADe.Proprietaire;
    }
};

class TNetRelationProgressionProfesseur
    : public TNetRelationVuz<TypeRelationProgressionProfesseur,
                             TypeNetRelationProgressionProfesseur,
                             TDescriptionNetRelationProgressionProfesseur> {
    TAV_CLASSE(TNetRelationProgressionProfesseur, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20.
struct TInstanciateurRelationProgressionProfesseur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
