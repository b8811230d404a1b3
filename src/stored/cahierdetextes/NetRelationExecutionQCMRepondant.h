#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cahierdetextes/RelationExecutionQCMRepondant.h"

#include <cstdint>

// "RELATIONEXECUTIONQCMREPONDANT": a pupil or a parent answering a questionnaire session, and the
// answers.
struct TypeNetRelationExecutionQCMRepondant {
    uint32_t Ident;
    uint32_t IdentExecutionQCM;
    TypeGenreRepondantQuestionnaire GenreRepondant;
    uint32_t IdentRepondant;
    TypeEtatExecutionQCMPourRepondant EtatExecutionQCM;
    TDateTime DTDemarrage;
    TDateTime DTArret;
    TypeXMLCompresse Reponses;
    int32_t RessentiRepondant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationExecutionQCMRepondant, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentExecutionQCM), TAV_CHAMP(GenreRepondant),
                             TAV_CHAMP(IdentRepondant), TAV_CHAMP(EtatExecutionQCM),
                             TAV_CHAMP(DTDemarrage), TAV_CHAMP(DTArret), TAV_CHAMP(Reponses),
                             TAV_CHAMP(RessentiRepondant))

struct TDescriptionNetRelationExecutionQCMRepondant {
    static const TReferenceVuz<TypeRelationExecutionQCMRepondant,
                               TypeNetRelationExecutionQCMRepondant>
        References[1];
    static const TReferenceGenreVuz<TypeRelationExecutionQCMRepondant,
                                    TypeNetRelationExecutionQCMRepondant>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRepondant = ADe.GenreRepondant;
        AVers.EtatExecutionQCM = ADe.EtatExecutionQCM;
        AVers.DTDemarrage = ADe.DTDemarrage;
        AVers.DTArret = ADe.DTArret;
        AVers.Reponses = ADe.Reponses;
        AVers.RessentiRepondant = ADe.RessentiRepondant;
    }
};

class TNetRelationExecutionQCMRepondant
    : public TNetRelationGenreVuz<TypeRelationExecutionQCMRepondant,
                                  TypeNetRelationExecutionQCMRepondant,
                                  TDescriptionNetRelationExecutionQCMRepondant> {
    TAV_CLASSE(TNetRelationExecutionQCMRepondant, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 24.
struct TInstanciateurRelationExecutionQCMRepondant {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
