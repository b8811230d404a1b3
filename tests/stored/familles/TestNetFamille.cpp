/*
 * Checks that families keep their label and set of kinds through a file, that the older set of
 * kinds is converted, and that storage depends on the product.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetFamille.h"

#include "school/familles/Famille.h"

#include <gtest/gtest.h>

TEST(NetFamille, AllerRetour) {
    TBasesEcole b;
    b.Base->XiFamille->Creer(
        TypeFamille{0, QStringLiteral("Options 😀"), TypeGenresFamille{FAM_Eleve, FAM_Materiel}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the kinds were one byte: each becomes the kind of the same position.
TEST(NetFamille, GenresDesBasesAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetFamilleTavAvant26>(
            QStringLiteral("FAMILLE"),
            {{1, QStringLiteral("F"), TypeGenresFamilleAvant26{FAM_EleveTmp, FAM_CoursTmp}}})),
        QString());
    const TCardinalDynArray n = cible.Base->XiFamille->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    // The whole sets are compared: FAM_EleveTmp and FAM_CoursTmp must give FAM_Eleve and
    // FAM_Cours, and no other kind may appear.
    EXPECT_TRUE(cible.Base->XiFamille->GetArticleExistant(n.first())->GenresFamille ==
                (TypeGenresFamille{FAM_Eleve, FAM_Cours}));
}

// The version stays at 19 for both products, so only the product can explain the difference.
TEST(NetFamille, StockeeSelonLeProduit) {
    for (const auto &[produit, stockee] :
         {std::pair{PKV_DIZUDO, false}, std::pair{PKV_DORVANE, true}}) {
        TBasesEcole b(true, {19, 0, 0, 0}, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("FAMILLE")) != nullptr, stockee) << int(produit);
    }
}
