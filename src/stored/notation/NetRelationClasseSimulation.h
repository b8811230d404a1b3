/*
 * Declares the stored link between a simulation and a class. The record holds only its own
 * identifier and two references, so the table class has no conversion code: TNetRelationVuz works
 * from the description struct given as its third parameter.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationClasseSimulation.h"

#include <cstdint>

// "RELATIONCLASSESIMULATION": a class of a simulation.
struct TypeNetRelationClasseSimulation {
    uint32_t Ident;
    uint32_t IdentSimulation;
    uint32_t IdentClasse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClasseSimulation, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentClasse))

struct TDescriptionNetRelationClasseSimulation : TSansValeursVuz {
    // Declared here and defined in the source file, which keeps the headers of the referenced
    // tables out of this one.
    static const TReferenceVuz<TypeRelationClasseSimulation, TypeNetRelationClasseSimulation>
        References[2];
};

class TNetRelationClasseSimulation
    : public TNetRelationVuz<TypeRelationClasseSimulation, TypeNetRelationClasseSimulation,
                             TDescriptionNetRelationClasseSimulation> {
    TAV_CLASSE(TNetRelationClasseSimulation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurRelationClasseSimulation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
