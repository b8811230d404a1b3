/*
 * Exercises the outcomes of sickroom visits: a round trip of a user-made row, then the handling of
 * the predefined rows by TraiterArticlesInitiaux, which has to complete, relabel and leave alone
 * the right rows however often it runs.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetIssueInterventionInfirmerie.h"

#include "school/viescolaire/IssueInterventionInfirmerie.h"

#include <gtest/gtest.h>

TEST(NetIssueInterventionInfirmerie, AllerRetour) {
    TBasesEcole b;
    b.Base->XiIssueInterventionInfirmerie->Creer(
        TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, QStringLiteral("Repos 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The defaults found by origin carry the current labels, and no fourth is made; with the
// flag an empty table stays empty.
TEST(NetIssueInterventionInfirmerie, IssuesPredefinies) {
    TBasesEcole b(false);
    TXiIssueInterventionInfirmerie &t = *b.Base->XiIssueInterventionInfirmerie;
    b.Base->TraiterArticlesInitiaux(TXiIssueInterventionInfirmerie::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    // A predefined origin with an outdated label: the row must be found by its origin and renamed
    // in place, keeping its number.
    const uint32_t ancien = t.Creer(
        TypeIssueInterventionInfirmerie{0, OCIII_Pre_Hospitalisation, QStringLiteral("Hôpital")});
    const uint32_t homonyme =
        t.Creer(TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, QStringLiteral("Maison")});
    b.Base->TraiterArticlesInitiaux(TXiIssueInterventionInfirmerie::ClassType(), false);
    // Four rows: the three defaults, one of which was already there and so not created again, plus
    // the user's row.
    EXPECT_EQ(t.NombreArticles(), 4);
    EXPECT_EQ(t.GetArticleExistant(ancien)->Libelle, QStringLiteral("Hospitalisation"));
    // The user's row keeps its origin, so a row is not taken for a default on the strength of its
    // label.
    EXPECT_EQ(t.GetArticleExistant(homonyme)->OrigineCreation, OCIII_Utilisateur);
    // A second pass over a complete table must add nothing.
    b.Base->TraiterArticlesInitiaux(TXiIssueInterventionInfirmerie::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 4);
}
