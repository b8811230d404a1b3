#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/classes/Site.h"

#include <QString>

#include <cstdint>

// "SITE": one layout, every field copied.
struct TypeNetSite {
    uint32_t Ident;
    TypeOrigineCreationSite OrigineCreation;
    QString Nom;
    TColor Couleur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom), TAV_CHAMP(Couleur))

struct TCopieSite {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieNomVuz::Copier(ADe, AVers);
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Couleur = ADe.Couleur;
    }
};

class TNetSite : public TNetCopieVuz<TypeSite, TypeNetSite, TCopieSite> {
    TAV_CLASSE(TNetSite, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The main site: found by its origin, else (unless only checking) made "Principal" in light
// grey. The number found or made, 0 when none, is the table's main site in every case: the
// main site is a number of the table that a reading empties.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxSite(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in the first product, from 12 in the third, always in the others.
struct TInstanciateurSite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
