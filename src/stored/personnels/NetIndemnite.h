/*
 * Declares the stored staff allowance and the copier that moves it to and from the article in
 * memory. The table class adds no conversion of its own: TNetCopieVuz receives both types and the
 * copier as template arguments.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/Indemnite.h"

#include <QString>

#include <cstdint>

// "INDEMNITE": the staff allowances, every field copied.
struct TypeNetIndemnite {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString LibelleEdition;
    QString CodeSTS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIndemnite, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(LibelleEdition), TAV_CHAMP(CodeSTS))

struct TCopieIndemnite {
    // Being a template, it can serve both directions, provided the article and the record use the
    // same five field names.
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.LibelleCourt = ADe.LibelleCourt;
        AVers.LibelleEdition = ADe.LibelleEdition;
        AVers.CodeSTS = ADe.CodeSTS;
    }
};

class TNetIndemnite : public TNetCopieVuz<TypeIndemnite, TypeNetIndemnite, TCopieIndemnite> {
    TAV_CLASSE(TNetIndemnite, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 27 whatever the product.
struct TInstanciateurIndemnite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
