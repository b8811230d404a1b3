/*
 * Describes the stored form of a pupil's level in one element of an evaluation, split between
 * identifiers, which go through References, and a date and a remark, which CopierValeurs copies.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationEvaluationEleve.h"

#include <cstdint>

// "RELATIONEVALUATIONELEVE": a pupil's level in one element of an evaluation.
struct TypeNetRelationEvaluationEleve {
    uint32_t Ident;
    uint32_t IdentRelationEvaluationSousItem;
    uint32_t IdentEleve;
    uint32_t IdentNiveauDAcquisition;
    TDateTime DateEvaluation;
    QString Observation;
};
// Keep in step with the record, field by field and in the same order.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEvaluationEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRelationEvaluationSousItem), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(DateEvaluation),
                             TAV_CHAMP(Observation))

struct TDescriptionNetRelationEvaluationEleve {
    static const TReferenceVuz<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleve>
        References[3];
    // One template can serve reading and writing, since both records name these fields alike. A
    // field absent from this list and from References would not reach the other record.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateEvaluation = ADe.DateEvaluation;
        AVers.Observation = ADe.Observation;
    }
};

class TNetRelationEvaluationEleve
    : public TNetRelationVuz<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleve,
                             TDescriptionNetRelationEvaluationEleve> {
    TAV_CLASSE(TNetRelationEvaluationEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20, school-management bases
// from 12.
struct TInstanciateurRelationEvaluationEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
