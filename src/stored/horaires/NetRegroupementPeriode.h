/*
 * Describes the stored row of a group of periods and its adapter, which relies on a shared copy
 * rather than one of its own.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/horaires/RegroupementPeriode.h"

#include <QString>

#include <cstdint>

// "REGROUPEMENTPERIODE": the groups of periods, every field copied.
struct TypeNetRegroupementPeriode {
    uint32_t Ident;
    QString Libelle;
};
// The shared TCopieLibelleVuz is enough for an identifier and a label. A third field would need a
// copy struct of its own, as the situations have.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRegroupementPeriode, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TNetRegroupementPeriode
    : public TNetCopieVuz<TypeRegroupementPeriode, TypeNetRegroupementPeriode, TCopieLibelleVuz> {
    TAV_CLASSE(TNetRegroupementPeriode, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 2017.
struct TInstanciateurRegroupementPeriode {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
