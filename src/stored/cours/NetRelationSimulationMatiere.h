/*
 * Lays out the stored row that ties a simulation, a subject and a criterion together, and binds it
 * to the in-memory record. One description template supplies what differs from other relations:
 * the links, held as identifiers in a base and as row numbers in memory, and the plain value
 * copied between the two. Two table classes use it, one for the current layout and one for bases
 * below 27.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationSimulationMatiere.h"

#include <cstdint>

// "RELATIONSIMULATIONMATIERE": a subject serving a distribution simulation's criterion, both
// required.
struct TypeNetRelationSimulationMatiere {
    uint32_t Ident;
    uint32_t IdentSimulation;
    uint32_t IdentMatiere;
    TypeCritereRepartition CritereRepartition;
};
// The fields are listed by hand, so one added to the struct does not appear here by itself.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSimulationMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(CritereRepartition))

// Below 27 the criteria stopped before crEtablissementOrigine; the stored ordinal reads
// unchanged, so that layout's record is the current one.
using TypeNetRelationSimulationMatiereAvant27_0_0 = TypeNetRelationSimulationMatiere;

// The stored struct is a parameter so that each layout can have its own description. While the
// older layout is only an alias, both descriptions are the same instantiation: a field added to
// the current struct also enters the layout read below 27, unless that alias first becomes a
// struct of its own.
template <class TNet> struct TDescriptionNetRelationSimulationMatiereDe {
    static const TReferenceVuz<TypeRelationSimulationMatiere, TNet> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // Independent source and destination types let the same line serve reading and writing.
        AVers.CritereRepartition = ADe.CritereRepartition;
    }
};
using TDescriptionNetRelationSimulationMatiere =
    TDescriptionNetRelationSimulationMatiereDe<TypeNetRelationSimulationMatiere>;
using TDescriptionNetRelationSimulationMatiereAvant27_0_0 =
    TDescriptionNetRelationSimulationMatiereDe<TypeNetRelationSimulationMatiereAvant27_0_0>;

class TNetRelationSimulationMatiere
    : public TNetRelationVuz<TypeRelationSimulationMatiere, TypeNetRelationSimulationMatiere,
                             TDescriptionNetRelationSimulationMatiere> {
    TAV_CLASSE(TNetRelationSimulationMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

class TNetRelationSimulationMatiereAvant27_0_0
    : public TNetRelationAncienneVuz<TypeRelationSimulationMatiere,
                                     TypeNetRelationSimulationMatiereAvant27_0_0,
                                     TDescriptionNetRelationSimulationMatiereAvant27_0_0> {
    TAV_CLASSE(TNetRelationSimulationMatiereAvant27_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 26 whatever the product; read through the older layout below 27.
struct TInstanciateurRelationSimulationMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
