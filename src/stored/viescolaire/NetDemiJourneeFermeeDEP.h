/*
 * Stores closed half-days as a straight field-by-field copy: the row refers to no other table, so
 * the simpler copy template is enough and no link description is needed.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include <cstdint>

// "DEMIJOURNEEFERMEEDEP": the boarding service's closed half-days, every field copied.
struct TypeNetDemiJourneeFermeeDEP {
    uint32_t Ident;
    double Date;
    TypeDemiJournee DemiJournee;
};
// Date is a double, registered through the date macro.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDemiJourneeFermeeDEP, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(DemiJournee))

struct TCopieDemiJourneeFermeeDEP {
    // Works in either direction, and copies Ident too, which the link-based descriptions leave out
    // of their copy.
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Date = ADe.Date;
        AVers.DemiJournee = ADe.DemiJournee;
    }
};

class TNetDemiJourneeFermeeDEP
    : public TNetCopieVuz<TypeDemiJourneeFermeeDEP, TypeNetDemiJourneeFermeeDEP,
                          TCopieDemiJourneeFermeeDEP> {
    TAV_CLASSE(TNetDemiJourneeFermeeDEP, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurDemiJourneeFermeeDEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
