#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/stages/NatureFrais.h"

#include <QString>

#include <cstdint>

// "NATUREFRAIS": the kinds of internship costs, every field copied.
struct TypeNetNatureFrais {
    uint32_t Ident;
    TypeOrigineCreationNatureFrais OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNatureFrais, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

struct TCopieNatureFrais {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetNatureFrais
    : public TNetCopieVuz<TypeNatureFrais, TypeNetNatureFrais, TCopieNatureFrais> {
    TAV_CLASSE(TNetNatureFrais, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The four predefined kinds (transport, meals, lodging, clothing), found by origin only: a
// user's kind of the same label is not adopted, and the kind's creation then fails on the
// label (kept as the manager's error).
class TGestionnaireArticlesInitiauxNatureFrais : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNatureFrais, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 26 whatever the product.
struct TInstanciateurNatureFrais {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
