/*
 * Declares a pure link row, made of its own identifier and two references. With no plain value to
 * carry, the description needs only the References array, and the table class merely binds it to
 * the base template.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationAbsenceRessourceProf.h"

#include <cstdint>

// "RELATIONABSENCERESSOURCEPROF": a teacher of a resource absence.
struct TypeNetRelationAbsenceRessourceProf {
    // Identifies the relation row itself and is not one of the references, which is why it has no
    // entry in the array.
    uint32_t Ident;
    uint32_t IdentAbsenceRessource;
    uint32_t IdentProf;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationAbsenceRessourceProf, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentAbsenceRessource), TAV_CHAMP(IdentProf))

struct TDescriptionNetRelationAbsenceRessourceProf : TSansValeursVuz {
    // No CopierValeurs is written here, and TSansValeursVuz stands in its place. A plain field
    // added to the record would need a copy function, as in the relations that carry values.
    static const TReferenceVuz<TypeRelationAbsenceRessourceProf,
                               TypeNetRelationAbsenceRessourceProf>
        References[2];
};

class TNetRelationAbsenceRessourceProf
    : public TNetRelationVuz<TypeRelationAbsenceRessourceProf, TypeNetRelationAbsenceRessourceProf,
                             TDescriptionNetRelationAbsenceRessourceProf> {
    TAV_CLASSE(TNetRelationAbsenceRessourceProf, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationAbsenceRessourceProf {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
