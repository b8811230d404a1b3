/*
 * Declares the stored form of a pupil's level in a pillar element and the means to translate it.
 * The net class takes both record types and a description as template arguments; the description
 * supplies the identifiers to translate, in References, and the plain values to copy, in
 * CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationEleveElementPilier.h"

#include <cstdint>

// "RELATIONELEVEELEMENTPILIER": a pupil's level in one element of a referential pillar.
struct TypeNetRelationEleveElementPilier {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentElementPilier;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime Date;
    QString Observation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveElementPilier, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentElementPilier),
                             TAV_CHAMP(IdentRelationElevePilier),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(Date),
                             TAV_CHAMP(Observation))

struct TDescriptionNetRelationEleveElementPilier {
    // Covers the four Ident fields that follow the row's own Ident. The bound is repeated in the
    // definition, so a new reference changes both.
    static const TReferenceVuz<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilier>
        References[4];
    // With both sides templated, the same assignments can serve either direction, provided Date
    // and Observation keep the same names in both records.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Date = ADe.Date;
        AVers.Observation = ADe.Observation;
    }
};

class TNetRelationEleveElementPilier
    : public TNetRelationVuz<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilier,
                             TDescriptionNetRelationEleveElementPilier> {
    TAV_CLASSE(TNetRelationEleveElementPilier, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20, school-management bases
// from 12.
struct TInstanciateurRelationEleveElementPilier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
