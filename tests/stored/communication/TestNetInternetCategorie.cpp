/*
 * Checks the storage of the news categories and the step that completes a base with the predefined
 * ones. That step runs as part of a reading, even an empty one, and the tests also call it
 * directly through TraiterArticlesInitiaux, whose second argument chooses between completing and
 * only checking. Results are compared through Categories, which lists the records of a base.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetInternetCategorie.h"

#include "school/communication/InternetCategorie.h"

#include <gtest/gtest.h>

namespace {

const QString KTagCategorie = QStringLiteral("INTERNETCATEGORIE");

// Returns copies in the order of TousLesNumeros. The tests index into that order, so it is part of
// what they check.
QList<TypeInternetCategorie> Categories(const TBaseEcoleEssai &ABase) {
    QList<TypeInternetCategorie> r;
    for (const uint32_t n : ABase.XiInternetCategorie->TousLesNumeros())
        r.append(*ABase.XiInternetCategorie->GetArticleExistant(n));
    return r;
}

} // namespace

TEST(NetInternetCategorie, AllerRetour) {
    TBasesEcole b;
    b.Base->XiInternetCategorie->Creer(
        TypeInternetCategorie{0, OCIC_Utilisateur, QStringLiteral("Vie du collège 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base read without categories gets the four, in order, each with its origin; a user's
// category of a default's name is given the origin rather than doubled; a second run makes
// nothing.
TEST(NetInternetCategorie, CategoriesPredefinies) {
    // The position in this list is the expected position in the base.
    const QList<QPair<TypeOrigineCreationInternetCategorie, QString>> attendues{
        {OCIC_Pre_Sorties, QStringLiteral("Sorties")},
        {OCIC_Pre_EvenementsSportifs, QStringLiteral("Sports")},
        {OCIC_Pre_EvenementsArtistiques, QStringLiteral("Arts")},
        {OCIC_Pre_Divers, QStringLiteral("Divers")}};
    {
        TBasesEcole cible(false);
        // No section at all is enough to have the four categories made.
        EXPECT_EQ(cible.Lire(QByteArray()).toStdString(), "");
        const QList<TypeInternetCategorie> c = Categories(*cible.Base);
        ASSERT_EQ(c.size(), 4);
        for (qsizetype i = 0; i < c.size(); ++i) {
            EXPECT_EQ(c[i].OrigineCreation, attendues[i].first);
            EXPECT_EQ(c[i].Nom, attendues[i].second);
        }
        // The reading above has already run this step once; the count must stay at 4.
        cible.Base->TraiterArticlesInitiaux(nullptr, false);
        EXPECT_EQ(Categories(*cible.Base).size(), 4);
    }
    TBasesEcole cible(false);
    // One stored name matches a predefined category and the other does not, which covers both
    // outcomes for a user's category.
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetInternetCategorie>(
                      KTagCategorie, {{1, OCIC_Utilisateur, QStringLiteral("Sports")},
                                      {2, OCIC_Utilisateur, QStringLiteral("Théâtre")}}))
                  .toStdString(),
              "");
    const QList<TypeInternetCategorie> c = Categories(*cible.Base);
    // Two stored categories plus the three that were missing, Sorties, Arts and Divers. Sports is
    // already there under the user's name, so it is not added.
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c[0].Nom, QStringLiteral("Sports"));
    EXPECT_EQ(c[0].OrigineCreation, OCIC_Pre_EvenementsSportifs);
    EXPECT_EQ(c[1].OrigineCreation, OCIC_Utilisateur);
    EXPECT_EQ(std::count_if(
                  c.begin(), c.end(),
                  [](const TypeInternetCategorie &A) { return A.Nom == QStringLiteral("Sports"); }),
              1);
}

// Checking only finds: nothing made, nothing given an origin.
TEST(NetInternetCategorie, VerificationSeule) {
    TBasesEcole cible(false);
    // Bears a predefined name on purpose: a completing run would change its origin and add the
    // three others, giving 4 records.
    cible.Base->XiInternetCategorie->Creer(
        TypeInternetCategorie{0, OCIC_Utilisateur, QStringLiteral("Arts")});
    cible.Base->TraiterArticlesInitiaux(nullptr, true);
    const QList<TypeInternetCategorie> c = Categories(*cible.Base);
    // Still the single record created above.
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].OrigineCreation, OCIC_Utilisateur);
}

// A Tav base of 16 holds the foods but not yet the categories (from 20).
TEST(NetInternetCategorie, VersionsSelonProduit) {
    // The limit of 20 for Tav is not that of Dorvane, where the table is already expected at 10.
    EXPECT_EQ(CasStockageFaux(KTagCategorie, {{PKV_TAV, {16, 0, 0, 0}, false},
                                              {PKV_TAV, {20, 0, 0, 0}, true},
                                              {PKV_DIZUDO, {19, 0, 0, 0}, false},
                                              {PKV_DORVANE, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
    // Here the products differ the other way round: Tav has the foods from 16, Dizudo only from
    // 20.
    EXPECT_EQ(
        CasStockageFaux(QStringLiteral("INTERNETALIMENT"), {{PKV_TAV, {15, 0, 0, 0}, false},
                                                            {PKV_TAV, {16, 0, 0, 0}, true},
                                                            {PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                            {PKV_DIZUDO, {20, 0, 0, 0}, true}})
            .toStdString(),
        "");
}
