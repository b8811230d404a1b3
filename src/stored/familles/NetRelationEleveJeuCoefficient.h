/*
 * Describes the stored form of the set of coefficients a pupil has in a marking period: a record
 * made only of identifiers, its description and its net class.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationEleveJeuCoefficient.h"

#include <cstdint>

// "RELATIONELEVEJEUCOEFFICIENT": the set of coefficients of a pupil in a marking period.
struct TypeNetRelationEleveJeuCoefficient {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentJeuCoefficient;
    uint32_t IdentPeriode;
};
// Same fields and same order as the record. A new identifier also needs a row in References.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveJeuCoefficient, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentJeuCoefficient),
                             TAV_CHAMP(IdentPeriode))

struct TDescriptionNetRelationEleveJeuCoefficient : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationEleveJeuCoefficient, TypeNetRelationEleveJeuCoefficient>
        References[3];
};

// The three template arguments tie the in-memory record, the stored record and the description
// together. The constructors are inherited, so no state is added here.
class TNetRelationEleveJeuCoefficient
    : public TNetRelationVuz<TypeRelationEleveJeuCoefficient, TypeNetRelationEleveJeuCoefficient,
                             TDescriptionNetRelationEleveJeuCoefficient> {
    TAV_CLASSE(TNetRelationEleveJeuCoefficient, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationEleveJeuCoefficient {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
