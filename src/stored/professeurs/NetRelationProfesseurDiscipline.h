#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfesseurDiscipline.h"

#include <cstdint>

// "RELATIONPROFESSEURDISCIPLINE": a teacher's discipline and the hours it brings.
struct TypeNetRelationProfesseurDiscipline {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentDiscipline;
    TypeDuree ApportHoraire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfesseurDiscipline, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentDiscipline),
                             TAV_CHAMP(ApportHoraire))

struct TDescriptionNetRelationProfesseurDiscipline {
    static const TReferenceVuz<TypeRelationProfesseurDiscipline,
                               TypeNetRelationProfesseurDiscipline>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.ApportHoraire = ADe.ApportHoraire;
    }
};

class TNetRelationProfesseurDiscipline
    : public TNetRelationVuz<TypeRelationProfesseurDiscipline, TypeNetRelationProfesseurDiscipline,
                             TDescriptionNetRelationProfesseurDiscipline> {
    TAV_CLASSE(TNetRelationProfesseurDiscipline, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 24.
struct TInstanciateurRelationProfesseurDiscipline {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
