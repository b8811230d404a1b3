/*
 * Checks that a user's nature of works survives a write and a read, and that the predefined
 * natures are added to an empty table without being doubled or mixed into a table already in use.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/intendance/NetNatureTravaux.h"

#include "school/intendance/NatureTravaux.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(NetNatureTravaux, AllerRetour) {
    TBasesEcole b;
    b.Base->XiNatureTravaux->Creer(
        TypeNatureTravaux{0, OCNT_Utilisateur, QStringLiteral("Peinture 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// An empty table gets the four in order; one that held a nature gets none.
TEST(NetNatureTravaux, NaturesPredefinies) {
    TBasesEcole b(false);
    const TXiNatureTravaux &t = *b.Base->XiNatureTravaux;
    // The second pass finds the table filled and must add nothing, or the joined list below would
    // hold the labels twice.
    for (int passe = 0; passe < 2; ++passe)
        b.Base->TraiterArticlesInitiaux(TXiNatureTravaux::ClassType(), false);
    QStringList libelles;
    for (const uint32_t n : t.TousLesNumeros()) libelles.append(t.GetArticleExistant(n)->Libelle);
    EXPECT_EQ(libelles.join(u'|').toStdString(),
              "Entretien général|Entretien|Nettoyage|Réparation");

    TBasesEcole u(false);
    // A single user's row counts as a filled table, so the total stays at 1.
    u.Base->XiNatureTravaux->Creer(TypeNatureTravaux{0, OCNT_Utilisateur, u"Peinture"_qs});
    u.Base->TraiterArticlesInitiaux(TXiNatureTravaux::ClassType(), false);
    EXPECT_EQ(u.Base->XiNatureTravaux->NombreArticles(), 1);
}
