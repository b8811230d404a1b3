/*
 * Checks the medical information table: a write and read back, the layout used before 26, and the
 * making of the predefined rows. The last test starts from a base holding one user row and runs
 * TraiterArticlesInitiaux first as a check, then twice for real, so it covers adoption, creation
 * and repetition in turn.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetInfoMedicale.h"

#include "school/eleves/InfoMedicale.h"

#include <gtest/gtest.h>

TEST(NetInfoMedicale, AllerRetour) {
    TBasesEcole b;
    TypeInfoMedicale i = b.Base->XiInfoMedicale->Defaut();
    i.Libelle = QStringLiteral("Asthme 😀");
    i.TypeInfo = IFM_Handicap;
    i.Alimentaire = i.Confidentiel = true;
    b.Base->XiInfoMedicale->Creer(i);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 nothing was confidential; the kind is read from its 32 bits.
TEST(NetInfoMedicale, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    // The old record ends with the kind on 32 bits and the food flag; it has no place for
    // confidentiality, which must read as false.
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetInfoMedicaleAvant26>(
                      QStringLiteral("INFOMEDICALE"),
                      {{1, 0, QStringLiteral("Asthme"), uint32_t(IFM_Restriction), true}}))
                  .toStdString(),
              "");
    const TXiInfoMedicale &t = *cible.Base->XiInfoMedicale;
    for (const uint32_t n : t.TousLesNumeros()) {
        const TypeInfoMedicale *i = t.GetArticleExistant(n);
        // The row is found by its label, as its number is given by the base. Finding it ends the
        // test, so reaching FAIL means it was not read.
        if (i->Libelle != u"Asthme"_qs) continue;
        EXPECT_FALSE(i->Confidentiel);
        EXPECT_TRUE(i->Alimentaire);
        EXPECT_EQ(i->TypeInfo, IFM_Restriction);
        return;
    }
    FAIL() << "Asthme not read";
}

// A new base gets the twenty-eight, once, all of them initial; a user's "Gluten" allergy
// takes the origin rather than a second "Gluten"; checking only makes nothing.
TEST(NetInfoMedicale, InfosPredefinies) {
    TBasesEcole b(false);
    TXiInfoMedicale &t = *b.Base->XiInfoMedicale;
    // Label and kind are those of a predefined allergy, while the origin stays the default.
    TypeInfoMedicale g = t.Defaut();
    g.Libelle = QStringLiteral("Gluten");
    g.TypeInfo = IFM_Allergie;
    const uint32_t gluten = t.Creer(g);
    b.Base->TraiterArticlesInitiaux(TXiInfoMedicale::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiInfoMedicale::ClassType(), false);
        // The first pass adds 27 rows to the user's one and the second adds none.
        EXPECT_EQ(t.NombreArticles(), 28);
    }
    EXPECT_EQ(t.ArticlesInitiaux().Count(), 28);
    // Looked up by the number kept from creation, which shows that the user's row itself took the
    // origin.
    EXPECT_EQ(t.GetArticleExistant(gluten)->OrigineCreation, OCIFM_Pre_Allergene_Gluten);
    for (const uint32_t n : t.TousLesNumeros()) {
        const TypeInfoMedicale *i = t.GetArticleExistant(n);
        // Crustaceans and mites are expected to differ in the food flag, so it has to be set for
        // each predefined row.
        if (i->OrigineCreation == OCIFM_Pre_Allergene_Crustaces) {
            EXPECT_TRUE(i->Alimentaire);
        }
        if (i->OrigineCreation == OCIFM_Pre_Allergene_Acariens) {
            EXPECT_FALSE(i->Alimentaire);
        }
        if (i->OrigineCreation == OCIFM_Pre_Handicap_Dyscalculie) {
            EXPECT_EQ(i->TypeInfo, IFM_Handicap);
        }
    }
}
