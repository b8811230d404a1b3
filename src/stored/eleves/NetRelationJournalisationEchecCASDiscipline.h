/*
 * Defines the stored link between a failed sign-in record and a discipline, and binds it to the
 * program's relation record. The description adds no values to copy: beyond the row's ident there
 * are just the two references.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/eleves/RelationJournalisationEchecCASDiscipline.h"

#include <cstdint>

// "RELATIONJOURNALISATIONECHECCASDISCIPLINE": a discipline a failed sign-in record names.
struct TypeNetRelationJournalisationEchecCASDiscipline {
    uint32_t Ident;
    uint32_t IdentJournalisationEchecCAS;
    uint32_t IdentDiscipline;
};
// Lists the record's fields by name; a field added to the struct has to be added here as well, and
// to References if it points to another table.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationJournalisationEchecCASDiscipline, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentJournalisationEchecCAS), TAV_CHAMP(IdentDiscipline))

struct TDescriptionNetRelationJournalisationEchecCASDiscipline : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationJournalisationEchecCASDiscipline,
                               TypeNetRelationJournalisationEchecCASDiscipline>
        References[2];
};

class TNetRelationJournalisationEchecCASDiscipline
    : public TNetRelationVuz<TypeRelationJournalisationEchecCASDiscipline,
                             TypeNetRelationJournalisationEchecCASDiscipline,
                             TDescriptionNetRelationJournalisationEchecCASDiscipline> {
    TAV_CLASSE(TNetRelationJournalisationEchecCASDiscipline, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationJournalisationEchecCASDiscipline {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
