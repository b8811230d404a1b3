#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/horaires/Recreation.h"

#include <QString>

#include <cstdint>

// "RECREATION": the breaks of the school day, every field copied.
struct TypeNetRecreation {
    uint32_t Ident;
    QString Libelle;
    uint32_t Place;
    bool Active;
    TypeOrigineCreationRecre OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRecreation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Place), TAV_CHAMP(Active), TAV_CHAMP(OrigineCreation))

struct TCopieRecreation {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
        AVers.Place = ADe.Place;
        AVers.Active = ADe.Active;
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
};

class TNetRecreation : public TNetCopieVuz<TypeRecreation, TypeNetRecreation, TCopieRecreation> {
    TAV_CLASSE(TNetRecreation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The morning and afternoon breaks, switched off, in the middle of the morning and of the
// afternoon; found by their origin (a relabelled one is kept), and every one found or made is
// one of the table's initial breaks.
class TGestionnaireArticlesInitiauxRecreation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRecreation, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 24.
struct TInstanciateurRecreation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
