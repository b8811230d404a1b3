#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/Provenance.h"

#include <QString>

#include <cstdint>

// A table of national labels: long and short label and national code, every field copied
// both ways. The pupils' origins and the guardians' professions share it.
struct TCopieLibellesSconet {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.LibelleCourt = ADe.LibelleCourt;
        AVers.CodeSconet = ADe.CodeSconet;
    }
};

template <class T, class TNet>
using TNetLibellesSconet = TNetCopieVuz<T, TNet, TCopieLibellesSconet>;

// "PROVENANCE": the pupils' origins.
struct TypeNetProvenance {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProvenance, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TNetProvenance : public TNetLibellesSconet<TypeProvenance, TypeNetProvenance> {
    TAV_CLASSE(TNetProvenance, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, from 10 in a Dorvane base, always in the others.
struct TInstanciateurProvenance {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
