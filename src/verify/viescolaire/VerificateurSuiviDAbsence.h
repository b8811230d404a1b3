#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/viescolaire/GenreAbsenceRetard.h"

#include <QString>

#include <cstdint>

// A followed absence has its own follow-up without medium; a missing one is created through
// the follow-up service and the absence tested again.
class TVerificateurSuiviDAbsenceDeGenre : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurSuiviDAbsenceDeGenre, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

protected:
    virtual TypeGenreAbsenceRetard Genre() const = 0;
    virtual QString Message() const = 0;
    // Whether the absence needs a follow-up at all.
    virtual bool EstSuivie(uint32_t) const { return true; }
};
