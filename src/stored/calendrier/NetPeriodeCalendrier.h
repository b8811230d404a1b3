#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/calendrier/PeriodeCalendrier.h"

#include <QString>

#include <cstdint>

// "PERIODECALENDRIER": one layout, every field copied; the domain is stored as its 8-byte set
// of cycles.
struct TypeNetPeriodeCalendrier {
    uint32_t Ident;
    TypeOrigineCreationPeriodeCalendrier OrigineCreation;
    QString Libelle;
    TypeDomaine DomainePeriode;
    QString Abreviation;
    QString LibelleRacine;
    TColor Couleur;
    bool EstCloturee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPeriodeCalendrier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(DomainePeriode), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(LibelleRacine), TAV_CHAMP(Couleur), TAV_CHAMP(EstCloturee))

struct TCopiePeriodeCalendrier {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.DomainePeriode = ADe.DomainePeriode;
        AVers.Abreviation = ADe.Abreviation;
        AVers.LibelleRacine = ADe.LibelleRacine;
        AVers.Couleur = ADe.Couleur;
        AVers.EstCloturee = ADe.EstCloturee;
    }
};

class TNetPeriodeCalendrier : public TNetCopieVuz<TypePeriodeCalendrier, TypeNetPeriodeCalendrier,
                                                  TCopiePeriodeCalendrier> {
    TAV_CLASSE(TNetPeriodeCalendrier, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The whole-year period, found by its origin whatever its label, else (unless only
// checking) made "  Année Complète" over every cycle. The number found or made, 0 when none,
// is the table's whole-year period in every case.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxPeriodeCalendrier(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// The label the whole-year period is made with (it begins with two blanks).
QString LibellePeriodeAnneeComplete();

// Stored from 20 in the first product, from 9 in the second, from 12 in the third, always in
// the others.
struct TInstanciateurPeriodeCalendrier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
