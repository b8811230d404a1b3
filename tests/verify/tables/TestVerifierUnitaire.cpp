/*
 * Runs a single check of the course memos' verifier on a table holding two memos, each at fault
 * for a different check. The report and the records left then show which check has run.
 */
#include "verify/tables/DeclarationsVerifications.h"

#include "verify/cours/VerificateurMemoCours.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "data/verification/ErreursVerification.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One check run alone, with its corrections: the table's other checks do not run, and what it
// corrected stands under the summary of corrections.
TEST(VerifierUnitaire, UneSeuleVerificationCorrigee) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TypeDomaine semaines = TypeDomaine::FromArray({1, 2, 3});
    const uint32_t cours =
        CreerCours(*base, semaines, [&](TypeCours &C) { C.DomaineCours = semaines; });
    // Empty weeks: the fault the check under test looks for.
    const uint32_t sansSemaine = base->XiMemoCours->Ajouter(TypeMemoCours{501, u"A"_s, cours, {}});
    // Valid weeks but a blank label: the label check would name itself in the report if it ran.
    const uint32_t sansLibelle =
        base->XiMemoCours->Ajouter(TypeMemoCours{502, u"  "_s, cours, semaines});
    TPtr<IErreur> resultat;
    VerifierUnitaire<TVerificateurMemoCours, TVerificateurDomaineMemoCours>(
        *base, base->XiMemoCours, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"TVerificateurDomaineMemoCours"_s));
    EXPECT_FALSE(texte.contains(u"TVerificateurLibelleMemoCours"_s));
    EXPECT_FALSE(base->XiMemoCours->Existe(sansSemaine));
    // Still there, since the only check run has nothing against its weeks.
    EXPECT_TRUE(base->XiMemoCours->Existe(sansLibelle));
}

} // namespace
