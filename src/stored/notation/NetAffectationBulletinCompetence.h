#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/AffectationBulletinCompetence.h"

#include <cstdint>

// "AFFECTATIONBULLETINCOMPETENCE": a level-referential relation shown on a competence layout.
struct TypeNetAffectationBulletinCompetence {
    uint32_t Ident;
    uint32_t IdentBulletinCompetence;
    uint32_t IdentRelationPalierPilierDeCompetence;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAffectationBulletinCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentBulletinCompetence),
                             TAV_CHAMP(IdentRelationPalierPilierDeCompetence))

struct TDescriptionNetAffectationBulletinCompetence : TSansValeursVuz {
    static const TReferenceVuz<TypeAffectationBulletinCompetence,
                               TypeNetAffectationBulletinCompetence>
        References[2];
};

class TNetAffectationBulletinCompetence
    : public TNetRelationVuz<TypeAffectationBulletinCompetence,
                             TypeNetAffectationBulletinCompetence,
                             TDescriptionNetAffectationBulletinCompetence> {
    TAV_CLASSE(TNetAffectationBulletinCompetence, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The assignments of the fixed competence layouts that have none (never only checking): the
// standard one every common-base domain and other pillar relation, the cycle 3 and cycle 4
// examples their stage's relations; the cycle 2 example none.
class TGestionnaireArticlesInitiauxAffectationBulletinCompetence
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAffectationBulletinCompetence,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 26.
struct TInstanciateurAffectationBulletinCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
