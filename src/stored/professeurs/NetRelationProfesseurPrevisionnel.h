/*
 * Declares the stored form of a link between two forecast teachers, with the conversion left to
 * the relation template and the two ends given by the description.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfesseurPrevisionnel.h"

#include <cstdint>

// "RELATIONPROFESSEURPREVISIONNEL": a forecast teacher grouped under another.
struct TypeNetRelationProfesseurPrevisionnel {
    uint32_t Ident;
    // Father and son are idents of the same kind, so their roles rest on the field alone.
    uint32_t IdentPere;
    uint32_t IdentFils;
};
// Lists the fields in declaration order; a change to the struct must be made here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfesseurPrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPere), TAV_CHAMP(IdentFils))

struct TDescriptionNetRelationProfesseurPrevisionnel : TSansValeursVuz {
    // Two references and nothing else to copy: TSansValeursVuz stands in for a CopierValeurs of
    // its own.
    static const TReferenceVuz<TypeRelationProfesseurPrevisionnel,
                               TypeNetRelationProfesseurPrevisionnel>
        References[2];
};

class TNetRelationProfesseurPrevisionnel
    : public TNetRelationVuz<TypeRelationProfesseurPrevisionnel,
                             TypeNetRelationProfesseurPrevisionnel,
                             TDescriptionNetRelationProfesseurPrevisionnel> {
    TAV_CLASSE(TNetRelationProfesseurPrevisionnel, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationProfesseurPrevisionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
