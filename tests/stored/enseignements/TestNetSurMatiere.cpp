/*
 * Writes and reads back a grouping with its origin, then reads a record that has no origin field
 * into a base of version 26 and checks the origin it is given.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetSurMatiere.h"

#include "school/enseignements/SurMatiere.h"

#include <gtest/gtest.h>

// A grouping travels with its origin; below 27 every grouping is the user's.
TEST(NetSurMatiere, AllerRetourEtFormeAvant27) {
    TBasesEcole b;
    // This origin differs from the one given to old records, so falling back to that one would
    // show.
    b.Base->XiSurMatiere->Creer(TypeSurMatiere{0, QStringLiteral("Sciences 😀"), OCSMA_Pre_EPI});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TBasesEcole cible(false, {26, 0, 0, 0});
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetSurMatiereAvant27>(
                      QStringLiteral("SURMATIERE"),
                      {TypeNetSurMatiereAvant27{3, QStringLiteral("Arts")}}))
                  .toStdString(),
              "");
    const uint32_t n = cible.Base->XiSurMatiere->NumeroDeIdent(3);
    // 0 means no row has identifier 3; stopping here keeps the lines below from using a missing
    // row.
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiSurMatiere->GetArticleExistant(n)->OrigineCreation, OCSMA_Utilisateur);
    EXPECT_EQ(cible.Base->XiSurMatiere->GetArticleExistant(n)->Libelle, QStringLiteral("Arts"));
}
