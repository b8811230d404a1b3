#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/Simulation.h"

#include <QString>

#include <cstdint>

// "SIMULATION": the simulations of averages, their teacher optional.
struct TypeNetSimulation {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentProfesseur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSimulation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentProfesseur))

struct TDescriptionNetSimulation {
    static const TReferenceVuz<TypeSimulation, TypeNetSimulation> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetSimulation
    : public TNetRelationVuz<TypeSimulation, TypeNetSimulation, TDescriptionNetSimulation> {
    TAV_CLASSE(TNetSimulation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurSimulation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
