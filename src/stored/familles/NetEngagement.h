#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/familles/Engagement.h"

#include <QString>

#include <cstdint>

// "ENGAGEMENT": the kinds of commitment of pupils, one layout, every field copied.
struct TypeNetEngagement {
    uint32_t Ident;
    TypeOrigineCreationEngagement OrigineCreation;
    QString Code;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEngagement, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle))

struct TCopieEngagementVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.Code = ADe.Code;
    }
};

class TNetEngagement : public TNetCopieVuz<TypeEngagement, TypeNetEngagement, TCopieEngagementVuz> {
    TAV_CLASSE(TNetEngagement, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// One commitment per predefined origin ("Autre" excepted), made when none has that origin; an
// existing one keeps its code and label.
class TGestionnaireArticlesInitiauxEngagement : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxEngagement, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 25; the manager is declared in every base.
struct TInstanciateurEngagement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
