#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/communication/InternetCategorie.h"

#include <QString>

#include <cstdint>

// "INTERNETCATEGORIE": the categories of news items, every field copied.
struct TypeNetInternetCategorie {
    uint32_t Ident;
    TypeOrigineCreationInternetCategorie OrigineCreation;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetCategorie, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom))

struct TCopieInternetCategorie {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Nom = ADe.Nom;
    }
};

class TNetInternetCategorie : public TNetCopieVuz<TypeInternetCategorie, TypeNetInternetCategorie,
                                                  TCopieInternetCategorie> {
    TAV_CLASSE(TNetInternetCategorie, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The four predefined categories, in their order: each found by its origin, else a category of
// its name is given the origin, else it is made.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxInternetCategorie, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others; the manager is declared in
// every base.
struct TInstanciateurInternetCategorie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
