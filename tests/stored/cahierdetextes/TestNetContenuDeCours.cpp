/*
 * Checks the round trip and the exact bytes of a course content, then how its optional category is
 * read. A category is referred to by identifier in the file and by row number in the base, 0
 * meaning none in both.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetContenuDeCours.h"

#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"

#include <gtest/gtest.h>

// A content of a predefined category and one without any.
TEST(NetContenuDeCours, AllerRetourEtOctets) {
    TBasesEcole b;
    const uint32_t cours = b.Base->XiCategorieCahierDeTexte->NumeroCategorieCours();
    // With 0 the first content would have no category either and would only repeat the second
    // case.
    ASSERT_NE(cours, 0u);
    b.Base->XiContenuDeCours->Creer(
        TypeContenuDeCours{0, cours, QStringLiteral("Fractions 😀"), QStringLiteral("Addition")});
    b.Base->XiContenuDeCours->Creer(
        TypeContenuDeCours{0, 0, QString(), QStringLiteral("Sans catégorie")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(
        OctetsEnregistrement(TypeNetContenuDeCours{5, 6, QStringLiteral("T"), QStringLiteral("L")})
            .toHex()
            .toStdString(),
        (OctetsU32(5) + OctetsU32(6) + OctetsChaine(QStringLiteral("T")) +
         OctetsChaine(QStringLiteral("L")))
            .toHex()
            .toStdString());
}

// A category the base does not know is an error of the row; no category is none.
TEST(NetContenuDeCours, CategorieInconnue) {
    TBasesEcole cible(false);
    // Both records go into one file, so the unknown category 9999 of the second is read beside the
    // valid first one.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetContenuDeCours>(
        QStringLiteral("CONTENUDECOURS"), {{1, 0, QStringLiteral("A"), QStringLiteral("a")},
                                           {2, 9999, QStringLiteral("B"), QStringLiteral("b")}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiCategorieCahierDeTexte - IDENT = 9999")))
        << erreurs.toStdString();
    // The first record must be there with no category, unaffected by the error of the other.
    const uint32_t a = cible.Base->XiContenuDeCours->NumeroDeIdent(1);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(cible.Base->XiContenuDeCours->GetArticleExistant(a)->NumeroCategorie, 0u);
}
