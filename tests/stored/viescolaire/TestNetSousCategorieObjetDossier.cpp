#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetSousCategorieObjetDossier.h"

#include "school/viescolaire/SousCategorieObjetDossier.h"

#include <gtest/gtest.h>

namespace {
const QString KTagSousCategorie = QStringLiteral("SOUSCATEGORIEOBJETDOSSIER");
}

TEST(NetSousCategorieObjetDossier, OctetsEtAllerRetour) {
    const TypeNetSousCategorieObjetDossier n{0x01020304, OCSCOD_AtteintesAuxBiens, u"Vols"_qs};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCSCOD_AtteintesAuxBiens)) +
               OctetsChaine(u"Vols"_qs))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    b.Base->XiSousCategorieObjetDossier->Creer(
        TypeSousCategorieObjetDossier{0, OCSCOD_Utilisateur, u"Harcèlement 😀"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The user already made "Atteintes aux biens": only checking leaves it his and makes nothing;
// then it becomes the predefined row, the three others are made in their order, once.
TEST(NetSousCategorieObjetDossier, SousCategoriesPredefinies) {
    TBasesEcole b(false);
    TXiSousCategorieObjetDossier &t = *b.Base->XiSousCategorieObjetDossier;
    ASSERT_EQ(t.NombreArticles(), 0);
    const uint32_t biens =
        t.Creer(TypeSousCategorieObjetDossier{0, OCSCOD_Utilisateur, u"Atteintes aux biens"_qs});
    b.Base->TraiterArticlesInitiaux(TXiSousCategorieObjetDossier::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(biens)->OrigineCreation, OCSCOD_Utilisateur);
    const struct {
        TypeOrigineCreationSousCategorieObjetDossier origine;
        const char16_t *libelle;
    } attendues[] = {{OCSCOD_AtteintesAAutrui, u"Atteintes à autrui"},
                     {OCSCOD_AtteintesALaSecurite, u"Atteintes à la sécurité"},
                     {OCSCOD_AtteintesAuxBiens, u"Atteintes aux biens"},
                     {OCSCOD_AutresFaitsDeViolence, u"Autres faits de violence"}};
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        b.Base->TraiterArticlesInitiaux(TXiSousCategorieObjetDossier::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 4);
        EXPECT_EQ(t.NumeroDeOrigineCreation(OCSCOD_AtteintesAuxBiens), biens);
        uint32_t precedent = 0;
        for (const auto &a : attendues) {
            const uint32_t n = t.NumeroDeOrigineCreation(a.origine);
            ASSERT_NE(n, 0u) << int(a.origine);
            EXPECT_EQ(t.GetArticleExistant(n)->Libelle, QString::fromUtf16(a.libelle));
            // Made in the origins' order, after the user's row.
            if (n == biens) continue;
            EXPECT_GT(n, precedent);
            precedent = n;
        }
        EXPECT_FALSE(t.EstModifiable(biens));
    }
}

// Stored from 26 whatever the product.
TEST(NetSousCategorieObjetDossier, VersionMinimale) {
    EXPECT_EQ(CasStockageFaux(KTagSousCategorie, {{PKV_DIZUDO, {25, 9, 0, 0}, false},
                                                  {PKV_DIZUDO, {26, 0, 0, 0}, true},
                                                  {PKV_TAV, {25, 0, 0, 0}, false},
                                                  {PKV_TAV, {26, 0, 0, 0}, true},
                                                  {PKV_DORVANE, {25, 0, 0, 0}, false},
                                                  {PKV_DORVANE, {26, 0, 0, 0}, true}}),
              QString());
}
