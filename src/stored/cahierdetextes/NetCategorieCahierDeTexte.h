#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/cahierdetextes/CategorieCahierDeTexte.h"

#include <QString>

#include <cstdint>

// "CATEGORIECAHIERDETEXTE": the categories of course contents, every field copied.
struct TypeNetCategorieCahierDeTexte {
    uint32_t Ident;
    TypeOrigineCreationCategorieCahierDeTexte OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCategorieCahierDeTexte, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

struct TCopieCategorieCahierDeTexte {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetCategorieCahierDeTexte
    : public TNetCopieVuz<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexte,
                          TCopieCategorieCahierDeTexte> {
    TAV_CLASSE(TNetCategorieCahierDeTexte, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The nine predefined categories ("Cours" ... "AP"), each found by origin, else a category of
// its label (exact, then ignoring case and accents) given the origin and the fixed label, else
// created.
class TGestionnaireArticlesInitiauxCategorieCahierDeTexte
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxCategorieCahierDeTexte,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurCategorieCahierDeTexte {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
