#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/restauration/InternetAliment.h"

#include <QString>

#include <cstdint>

// "INTERNETALIMENT": the foods of the published menus, every field copied.
struct TypeNetInternetAliment {
    uint32_t Ident;
    QString Nom;
    TypeGenrePlat Plat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetAliment, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Plat))

struct TCopieInternetAliment {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieNomVuz::Copier(ADe, AVers);
        AVers.Plat = ADe.Plat;
    }
};

class TNetInternetAliment
    : public TNetCopieVuz<TypeInternetAliment, TypeNetInternetAliment, TCopieInternetAliment> {
    TAV_CLASSE(TNetInternetAliment, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, from 16 in a Tav base, always in the others.
struct TInstanciateurInternetAliment {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
