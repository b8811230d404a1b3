#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/MotifDeSortie.h"

#include <QString>

#include <cstdint>

// "MOTIFDESORTIE": why a pupil left, every field copied.
struct TypeNetMotifDeSortie {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMotifDeSortie, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

struct TCopieMotifDeSortie {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.LibelleCourt = ADe.LibelleCourt;
        AVers.CodeSconet = ADe.CodeSconet;
    }
};

class TNetMotifDeSortie
    : public TNetCopieVuz<TypeMotifDeSortie, TypeNetMotifDeSortie, TCopieMotifDeSortie> {
    TAV_CLASSE(TNetMotifDeSortie, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// In the Italian distribution only: the nineteen reasons of the national nomenclature, each
// made once (found by its long label). Elsewhere the table has no initial rows.
class TGestionnaireArticlesInitiauxMotifSortieIT : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMotifSortieIT, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 10 in a Dorvane one, always in the others.
struct TInstanciateurMotifDeSortie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
