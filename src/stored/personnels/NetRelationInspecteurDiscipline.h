/*
 * Lays out the stored link between an inspector and a discipline. Apart from its own Ident, a row
 * holds only two references, so the description inherits TSansValeursVuz where a relation with
 * values would write its own CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/personnels/RelationInspecteurDiscipline.h"

#include <cstdint>

// "RELATIONINSPECTEURDISCIPLINE": a discipline an inspector oversees.
struct TypeNetRelationInspecteurDiscipline {
    uint32_t Ident;
    uint32_t IdentInspecteur;
    uint32_t IdentDiscipline;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationInspecteurDiscipline, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInspecteur), TAV_CHAMP(IdentDiscipline))

struct TDescriptionNetRelationInspecteurDiscipline : TSansValeursVuz {
    // The bound is part of the declaration: a third reference means changing it here and in the
    // definition, and a missing entry there would be initialised from empty braces.
    static const TReferenceVuz<TypeRelationInspecteurDiscipline,
                               TypeNetRelationInspecteurDiscipline>
        References[2];
};

class TNetRelationInspecteurDiscipline
    : public TNetRelationVuz<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDiscipline,
                             TDescriptionNetRelationInspecteurDiscipline> {
    TAV_CLASSE(TNetRelationInspecteurDiscipline, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationInspecteurDiscipline {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
