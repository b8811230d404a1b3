/*
 * Lays out the stored record of a pupil's failed allocation. Its description splits the row in
 * two: the three identifiers are translated through References, while the reasons, which point to
 * no table, are copied unchanged by CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/EchecRepartitionEleve.h"

#include <cstdint>

// "ECHECREPARTITIONELEVE": why a pupil could not be allocated by a simulation, the simulation
// and the pupil required, the forecast class optional.
struct TypeNetEchecRepartitionEleve {
    uint32_t Ident;
    uint32_t IdentSimulation;
    uint32_t IdentEleve;
    uint32_t IdentClassePrev;
    TypeRaisonsEchecRepartitionEleve RaisonsEchec;
};
// A field added to the record has to be listed here as well to be part of its described layout.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEchecRepartitionEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentClassePrev), TAV_CHAMP(RaisonsEchec))

struct TDescriptionNetEchecRepartitionEleve {
    static const TReferenceVuz<TypeEchecRepartitionEleve, TypeNetEchecRepartitionEleve>
        References[3];
    // Only the reasons belong here: copying an identifier this way would mix stored identifiers
    // with in-memory row numbers.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.RaisonsEchec = ADe.RaisonsEchec;
    }
};

class TNetEchecRepartitionEleve
    : public TNetRelationVuz<TypeEchecRepartitionEleve, TypeNetEchecRepartitionEleve,
                             TDescriptionNetEchecRepartitionEleve> {
    TAV_CLASSE(TNetEchecRepartitionEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurEchecRepartitionEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
