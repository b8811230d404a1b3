#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/communication/ModeleAlerte.h"

#include <QString>

#include <cstdint>

// "MODELEALERTE": the alert templates, every field copied.
struct TypeNetModeleAlerte {
    uint32_t Ident;
    TypeOrigineCreationModeleAlerte OrigineCreation;
    QString Libelle;
    QString ContenuHtml;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModeleAlerte, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(ContenuHtml))

struct TCopieModeleAlerte {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Libelle = ADe.Libelle;
        AVers.ContenuHtml = ADe.ContenuHtml;
    }
};

class TNetModeleAlerte
    : public TNetCopieVuz<TypeModeleAlerte, TypeNetModeleAlerte, TCopieModeleAlerte> {
    TAV_CLASSE(TNetModeleAlerte, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The content of a default alert: each line a block of its own, the second left out when
// empty, the third bold and italic after a break. The lines are texts, escaped before they are
// wrapped: a translation can never open a tag.
QString ContenuModeleAlerte(const QString &ALigne1, const QString &ALigne2, const QString &ALigne3);

// The five default alerts (fire, lockdown, flood, nuclear, the default one), found by origin
// only; each one found or made is one of the table's initial templates.
class TGestionnaireArticlesInitiauxModeleAlerte : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxModeleAlerte, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 2017 whatever the product.
struct TInstanciateurModeleAlerte {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
