/*
 * Lays out the stored placement of a pupil in a simulation. TNetRelationVuz gets from the
 * description the three references to translate and, through CopierValeurs, the lock to copy as it
 * is.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/RelationEleveClassePrev.h"

#include <cstdint>

// "RELATIONELEVECLASSEPREV": the forecast class a pupil goes to in a simulation (0: none yet),
// locked or not.
struct TypeNetRelationEleveClassePrev {
    uint32_t Ident;
    // The simulation is part of the row, so the same pupil can have a different placement in
    // another simulation.
    uint32_t IdentSimulation;
    uint32_t IdentEleve;
    uint32_t IdentClassePrev;
    bool Verrou;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentClassePrev), TAV_CHAMP(Verrou))

struct TDescriptionNetRelationEleveClassePrev {
    static const TReferenceVuz<TypeRelationEleveClassePrev, TypeNetRelationEleveClassePrev>
        References[3];
    // The lock is the sole plain value; the identifiers must stay out of this copy, as they need
    // translating.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Verrou = ADe.Verrou;
    }
};

class TNetRelationEleveClassePrev
    : public TNetRelationVuz<TypeRelationEleveClassePrev, TypeNetRelationEleveClassePrev,
                             TDescriptionNetRelationEleveClassePrev> {
    TAV_CLASSE(TNetRelationEleveClassePrev, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationEleveClassePrev {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
