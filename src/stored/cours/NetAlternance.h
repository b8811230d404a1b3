#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/cours/Alternance.h"

#include <QString>

#include <cstdint>

// "ALTERNANCE": one layout, every field copied; the domain is stored as its 8-byte set of
// cycles.
struct TypeNetAlternance {
    uint32_t Ident;
    TypeOrigineCreationAlternance OrigineCreation;
    QString Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace ChoixFrequence;
    TypeDomaine DomaineAlternance;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAlternance, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Numerateur), TAV_CHAMP(ChoixFrequence),
                             TAV_CHAMP(DomaineAlternance))

struct TCopieAlternance {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Code = ADe.Code;
        AVers.Numerateur = ADe.Numerateur;
        AVers.ChoixFrequence = ADe.ChoixFrequence;
        AVers.DomaineAlternance = ADe.DomaineAlternance;
    }
};

class TNetAlternance : public TNetCopieVuz<TypeAlternance, TypeNetAlternance, TCopieAlternance> {
    TAV_CLASSE(TNetAlternance, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The five reserved alternances (the empty one, every week, the fortnight and its two
// halves), each found by its origin only, else (unless only checking) made; the number found
// or made, 0 when none, is the table's alternance of that origin. Codes of weekly grids
// ("H", "Q", "Q1", "Q2") or of grids in cycles ("TC", "C", "C1", "C2"); numerators from the
// year's week count N: N for every week, (N + 1) div 2 for the fortnights. A year of no week
// (or no year block) gives numerators 0 and alternances over no week, never a numerator and
// a domain that disagree.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxAlternance(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in the first product, from 12 in the third, always in the others.
struct TInstanciateurAlternance {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
