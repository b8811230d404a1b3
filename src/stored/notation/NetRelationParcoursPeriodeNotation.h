/*
 * Declares the stored record, description and table class for the pairs of educational course and
 * marking period, and the instantiator that creates their table. The class takes its article type,
 * record and reference array as template arguments.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationParcoursPeriodeNotation.h"

#include <cstdint>

// "RELATIONPARCOURSPERIODENOTATION": a marking period of an educational course.
struct TypeNetRelationParcoursPeriodeNotation {
    uint32_t Ident;
    uint32_t IdentParcoursEducatif;
    uint32_t IdentPeriodeNotation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationParcoursPeriodeNotation, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentParcoursEducatif), TAV_CHAMP(IdentPeriodeNotation))

struct TDescriptionNetRelationParcoursPeriodeNotation : TSansValeursVuz {
    // TSansValeursVuz stands in for a CopierValeurs of its own: besides its identifiers the record
    // has nothing to copy. A plain field added to it would need a copy here.
    static const TReferenceVuz<TypeRelationParcoursPeriodeNotation,
                               TypeNetRelationParcoursPeriodeNotation>
        References[2];
};

class TNetRelationParcoursPeriodeNotation
    : public TNetRelationVuz<TypeRelationParcoursPeriodeNotation,
                             TypeNetRelationParcoursPeriodeNotation,
                             TDescriptionNetRelationParcoursPeriodeNotation> {
    TAV_CLASSE(TNetRelationParcoursPeriodeNotation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationParcoursPeriodeNotation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
