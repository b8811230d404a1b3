#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The tables published on the school's web space; only their references are repaired,
// and a menu's relation without food is deleted. A news item or event whose author is lost
// gets the connected user's staff member (0 when no single one stands for the user, or none
// is connected), read at each correction.
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetActualite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetActualiteChoix)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetActualiteContenu)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetActualiteReponse)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetEvenement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetEvenementDestinataireEntite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetEvenementDestinataireIndividu)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationActualiteDocJointEtablissement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationActualitePublicEntite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationActualitePublicIndividu)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInternetRelationEvenementDocJointEtablissement)

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurInternetRelationRepasAliment)
class TVerificateurInternetRelationRepasAliment
    : public TVerificateurInternetRelationRepasAliment_Base {
    TAV_CLASSE(TVerificateurInternetRelationRepasAliment,
               TVerificateurInternetRelationRepasAliment_Base)
public:
    using TVerificateurInternetRelationRepasAliment_Base::
        TVerificateurInternetRelationRepasAliment_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A relation names an existing food; 0 is none.
class TVerificateurAlimentInternetRepas : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurAlimentInternetRepas, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
