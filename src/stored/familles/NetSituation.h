/*
 * Describes the stored row of a guardian's situation and its adapter. The row and the article use
 * the same field names, so one copy template serves both reading and writing, and the adapter adds
 * only its constructors to the shared copying base.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/familles/Situation.h"

#include <QString>

#include <cstdint>

// "SITUATION": the guardians' situations, every field copied.
struct TypeNetSituation {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSituation, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

struct TCopieSituationVuz {
    // A and B are the row and the article in either order. A new field needs a line here as well
    // as in the struct and its field list.
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.LibelleCourt = ADe.LibelleCourt;
        AVers.CodeSconet = ADe.CodeSconet;
    }
};

class TNetSituation : public TNetCopieVuz<TypeSituation, TypeNetSituation, TCopieSituationVuz> {
    TAV_CLASSE(TNetSituation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurSituation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
