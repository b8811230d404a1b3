#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"

// The alternations: no reference to repair; the numerator within the year's weeks, the
// weeks those of the calendar periods tied to the alternation, the frequencies those of the
// predefined fortnights.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurAlternance)
class TVerificateurAlternance : public TVerificateurAlternance_Base {
    TAV_CLASSE(TVerificateurAlternance, TVerificateurAlternance_Base)
public:
    using TVerificateurAlternance_Base::TVerificateurAlternance_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A numerator above the year's weeks becomes that number of weeks.
class TVerificateurNumerateurAlternance : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurNumerateurAlternance, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// The weeks of a coded alternation are the union of its calendar periods' weeks; an
// alternation without code has none. The expected weeks found by the test are the repair's.
class TVerificateurDomaineAlternance : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDomaineAlternance, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    TypeDomaine FDomaineAttendu;
};

// Every alternation is weekly ([H]) but the three predefined fortnight alternations tied to
// the current calendar: [QZ1,QZ2], [QZ1] and [QZ2]. The expected set found by the test is the
// repair's.
class TVerificateurChoixFrequenceAlternance : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurChoixFrequenceAlternance, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    TypeChoixFrequencePlace FChoixAttendu;
};
