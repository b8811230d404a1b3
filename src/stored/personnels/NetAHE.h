#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/AHE.h"

#include <QString>

#include <cstdint>

// "AHE": the territorial training areas, every field copied.
struct TypeNetAHE {
    uint32_t Ident;
    QString Code;
    QString Libelle;
    QString LibelleLong;
    TypeGenreAHE Genre;
    bool DepuisGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAHE, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(Genre), TAV_CHAMP(DepuisGEP))

struct TCopieAHE {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Code = ADe.Code;
        AVers.Libelle = ADe.Libelle;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.Genre = ADe.Genre;
        AVers.DepuisGEP = ADe.DepuisGEP;
    }
};

class TNetAHE : public TNetCopieVuz<TypeAHE, TypeNetAHE, TCopieAHE> {
    TAV_CLASSE(TNetAHE, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, from 12 in a Dorvane one, always in the others.
struct TInstanciateurAHE {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
