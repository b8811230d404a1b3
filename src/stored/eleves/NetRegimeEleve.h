#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/RegimeEleve.h"

#include <QString>

#include <cstdint>

// "REGIMEELEVE": the pupils' boarding statuses, every field copied.
struct TypeNetRegimeEleve {
    uint32_t Ident;
    QString LibelleCourt;
    QString LibelleLong;
    TypeRepasEleve GenreRegime;
    bool Internat;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRegimeEleve, TAV_CHAMP(Ident), TAV_CHAMP(LibelleCourt),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(GenreRegime), TAV_CHAMP(Internat),
                             TAV_CHAMP(CodeSconet))

struct TCopieRegimeEleve {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.LibelleCourt = ADe.LibelleCourt;
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.GenreRegime = ADe.GenreRegime;
        AVers.Internat = ADe.Internat;
        AVers.CodeSconet = ADe.CodeSconet;
    }
};

class TNetRegimeEleve
    : public TNetCopieVuz<TypeRegimeEleve, TypeNetRegimeEleve, TCopieRegimeEleve> {
    TAV_CLASSE(TNetRegimeEleve, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The half-boarder, the day pupil and the boarder of a table that was empty, each made unless
// a status of its long label is there.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRegimeEleve, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurRegimeEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
