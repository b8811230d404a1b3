/*
 * Lays out the stored link between a simulation and a forecast class, with the rules that apply to
 * the class there. Holding the rules on the link rather than on the class lets one forecast class
 * follow different rules in two simulations. The two identifiers are translated through References
 * and the three rules copied by CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/RelationSimulationClassePrev.h"

#include <cstdint>

// "RELATIONSIMULATIONCLASSEPREV": a forecast class in a pupils' distribution simulation, both
// required, with its lock, repeaters and mix rules.
struct TypeNetRelationSimulationClassePrev {
    uint32_t Ident;
    uint32_t IdentSimulation;
    uint32_t IdentClassePrev;
    // This lock concerns the class within the simulation; a pupil's placement has a separate one
    // in its own relation.
    bool Verrou;
    bool InterdireRedoublant;
    TypeMixite Mixite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSimulationClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentClassePrev),
                             TAV_CHAMP(Verrou), TAV_CHAMP(InterdireRedoublant), TAV_CHAMP(Mixite))

struct TDescriptionNetRelationSimulationClassePrev {
    static const TReferenceVuz<TypeRelationSimulationClassePrev,
                               TypeNetRelationSimulationClassePrev>
        References[2];
    // Each rule needs its line here: one left out would not reach the destination row.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Verrou = ADe.Verrou;
        AVers.InterdireRedoublant = ADe.InterdireRedoublant;
        AVers.Mixite = ADe.Mixite;
    }
};

class TNetRelationSimulationClassePrev
    : public TNetRelationVuz<TypeRelationSimulationClassePrev, TypeNetRelationSimulationClassePrev,
                             TDescriptionNetRelationSimulationClassePrev> {
    TAV_CLASSE(TNetRelationSimulationClassePrev, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 26 whatever the product.
struct TInstanciateurRelationSimulationClassePrev {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
