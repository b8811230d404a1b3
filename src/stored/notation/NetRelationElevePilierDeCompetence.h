/*
 * Declares two stored layouts for a pupil's level in a pillar, both tied to a single school
 * record. Each layout comes with a description, made of a reference list and a value copy, and
 * with a net class built on it. The current layout uses a copy that can run in either direction,
 * while the older one only converts from stored to school record. The instantiator at the end
 * chooses between the two classes.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/RelationElevePilierDeCompetence.h"

#include <cstdint>

// "RELATIONELEVEPILIERDECOMPETENCE": a pupil's level in a referential pillar, in a marking period
// (0: none; stored last).
struct TypeNetRelationElevePilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
    uint32_t IdentService;
    uint32_t IdentNiveauDAcquisition;
    QString Observation;
    TDateTime Date;
    // Comes after Date, so the eight fields before it match the older layout in name, type and
    // order.
    uint32_t IdentPeriodeNotation;
};
// Repeats the fields in the order of the struct; a field added to one has to be added to the other
// at the same place.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationElevePilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPilierDeCompetence),
                             TAV_CHAMP(IdentPalier), TAV_CHAMP(IdentService),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(Observation),
                             TAV_CHAMP(Date), TAV_CHAMP(IdentPeriodeNotation))

struct TDescriptionNetRelationElevePilierDeCompetence {
    // Six entries, one for each Ident field but the row's own, the trailing marking period
    // included.
    static const TReferenceVuz<TypeRelationElevePilierDeCompetence,
                               TypeNetRelationElevePilierDeCompetence>
        References[6];
    // The marking period is not copied here, since it is an identifier and goes through
    // References. Both records must name these two values alike for the template to compile in
    // either direction.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Observation = ADe.Observation;
        AVers.Date = ADe.Date;
    }
};

class TNetRelationElevePilierDeCompetence
    : public TNetRelationGenreVuz<TypeRelationElevePilierDeCompetence,
                                  TypeNetRelationElevePilierDeCompetence,
                                  TDescriptionNetRelationElevePilierDeCompetence> {
    TAV_CLASSE(TNetRelationElevePilierDeCompetence, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 2017: no marking period.
struct TypeNetRelationElevePilierDeCompetenceAvant2017 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
    uint32_t IdentService;
    uint32_t IdentNiveauDAcquisition;
    QString Observation;
    TDateTime Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationElevePilierDeCompetenceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPilierDeCompetence),
                             TAV_CHAMP(IdentPalier), TAV_CHAMP(IdentService),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(Observation),
                             TAV_CHAMP(Date))

struct TDescriptionNetRelationElevePilierDeCompetenceAvant2017 {
    // One entry fewer than the current list; CopierValeurs makes up for the missing marking
    // period.
    static const TReferenceVuz<TypeRelationElevePilierDeCompetence,
                               TypeNetRelationElevePilierDeCompetenceAvant2017>
        References[5];
    // Takes fixed types, unlike the template above, because the two sides differ: it also has to
    // give a value to a school field that the stored record lacks. It offers no copy back to this
    // layout.
    static void CopierValeurs(const TypeNetRelationElevePilierDeCompetenceAvant2017 &ADe,
                              TypeRelationElevePilierDeCompetence &AVers);
};

// Built on the Ancienne base class, whereas the current layout uses TNetRelationGenreVuz.
class TNetRelationElevePilierDeCompetenceAvant2017
    : public TNetRelationGenreAncienneVuz<TypeRelationElevePilierDeCompetence,
                                          TypeNetRelationElevePilierDeCompetenceAvant2017,
                                          TDescriptionNetRelationElevePilierDeCompetenceAvant2017> {
    TAV_CLASSE(TNetRelationElevePilierDeCompetenceAvant2017, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20, school-management bases
// from 10.
struct TInstanciateurRelationElevePilierDeCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
