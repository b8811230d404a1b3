#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

// The rooms: a lost site becomes the main one (as it stood when the verifier was declared),
// lost contact details none.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurSalle)

// The correctors, then the blanks around the names, then the occurrences of the room groups.
class TVerificateurSalle : public TVerificateurSalle_Base {
    TAV_CLASSE(TVerificateurSalle, TVerificateurSalle_Base)
public:
    using TVerificateurSalle_Base::TVerificateurSalle_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The links of rooms into room groups: they repair their references only.
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationSalles)

// A room's name carries no blanks around it. The first correction writes the trimmed name,
// followed by "_1", "_2" ... while another room has it; when every candidate is taken the
// room is reported and left. A room still faulty at its second correction is deleted.
class TVerificateurClesUniquesSansTrimDeSalle : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClesUniquesSansTrimDeSalle, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A room group has at least as many occurrences as the rooms and groups directly attached to
// it hold together, and at least 2 when they hold 1; a room with nothing attached needs 0.
class TVerificateurOccurenceVsRelations : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurOccurenceVsRelations, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    // The minimum found by the last test.
    int32_t FNbOccurencesMin = 0;
};
