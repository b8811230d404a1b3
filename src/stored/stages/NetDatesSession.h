#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/DatesSession.h"

#include <cstdint>

// "DATESSESSION": the dates of an internship session (required).
struct TypeNetDatesSession {
    uint32_t Ident;
    uint32_t IdentSession;
    double DateDebut;
    double DateFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDatesSession, TAV_CHAMP(Ident), TAV_CHAMP(IdentSession),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin))

struct TDescriptionNetDatesSession {
    static const TReferenceVuz<TypeDatesSession, TypeNetDatesSession> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateDebut = ADe.DateDebut;
        AVers.DateFin = ADe.DateFin;
    }
};

class TNetDatesSession
    : public TNetRelationVuz<TypeDatesSession, TypeNetDatesSession, TDescriptionNetDatesSession> {
    TAV_CLASSE(TNetDatesSession, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurDatesSession {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
