#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The parent-teacher meetings: their references, then their place against their state.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRencontre)

class TVerificateurRencontre : public TVerificateurRencontre_Base {
    TAV_CLASSE(TVerificateurRencontre, TVerificateurRencontre_Base)
public:
    using TVerificateurRencontre_Base::TVerificateurRencontre_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The meetings' subjects and guardians, and the teachers' rooms of a session: they repair
// their references only.
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationRencontreMatiere)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationRencontreResponsable)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationSessionRencontreProfSalle)
// The meeting sessions: a lost calendar period becomes the predefined one, as it stood when
// the verifier was declared.
TAV_VERIFICATEUR_REFERENCES(TVerificateurSessionRencontre)

// A placed meeting starts and ends within the day and, inside a live session, within the hour
// it starts in; else it goes back to be placed, without a place (1440).
class TVerificateurPlaceDeRencontreSiPlace : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurPlaceDeRencontreSiPlace, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A meeting not placed has no place (1440); its state stays.
class TVerificateurPlaceDeRencontreSiNonPlace
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurPlaceDeRencontreSiNonPlace,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};
