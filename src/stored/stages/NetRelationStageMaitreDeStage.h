#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/RelationStageMaitreDeStage.h"

#include <QString>

#include <cstdint>

// "RELATIONSTAGEMAITREDESTAGE": an internship's tutor, both required, with the tutor's assessment
// and rank.
struct TypeNetRelationStageMaitreDeStage {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentMaitreDeStage;
    QString Appreciation;
    int32_t OrdreHierarchique;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationStageMaitreDeStage, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStage), TAV_CHAMP(IdentMaitreDeStage),
                             TAV_CHAMP(Appreciation), TAV_CHAMP(OrdreHierarchique))

struct TDescriptionNetRelationStageMaitreDeStage {
    static const TReferenceVuz<TypeRelationStageMaitreDeStage, TypeNetRelationStageMaitreDeStage>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Appreciation = ADe.Appreciation;
        AVers.OrdreHierarchique = ADe.OrdreHierarchique;
    }
};

class TNetRelationStageMaitreDeStage
    : public TNetRelationVuz<TypeRelationStageMaitreDeStage, TypeNetRelationStageMaitreDeStage,
                             TDescriptionNetRelationStageMaitreDeStage> {
    TAV_CLASSE(TNetRelationStageMaitreDeStage, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and timetable bases, from 10 in Dorvane bases, always in the others.
struct TInstanciateurRelationStageMaitreDeStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
