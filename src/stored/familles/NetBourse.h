#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/familles/Bourse.h"

#include <QString>

#include <cstdint>

// "BOURSE": the grants known to the school, every field copied.
struct TypeNetBourse {
    uint32_t Ident;
    QString Code;
    QString LibelleCourt;
    QString LibelleLong;
    bool BourseNationale;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetBourse, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(BourseNationale))

struct TCopieBourse {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Code = ADe.Code;
        AVers.LibelleCourt = ADe.LibelleCourt;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.BourseNationale = ADe.BourseNationale;
    }
};

class TNetBourse : public TNetCopieVuz<TypeBourse, TypeNetBourse, TCopieBourse> {
    TAV_CLASSE(TNetBourse, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 24 whatever the product.
struct TInstanciateurBourse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
