#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetRelationAssouplissementMatiereRessource.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

// The empty relaxation: nothing made while only checking; then made once, over the empty
// class and the empty subject, its number kept; found the second time.
TEST(NetRelationAssouplissementMatiereRessource, RelationVide) {
    TBasesEcole b(false);
    auto &t = *b.Base->XiRelationAssouplissementMatiereRessource;
    ASSERT_EQ(t.NombreArticles(), 0);
    b.Base->TraiterArticlesInitiaux(nullptr, true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroAssouplissementVide(), 0u);
    for (int fois = 0; fois < 2; ++fois) {
        b.Base->TraiterArticlesInitiaux(nullptr, false);
        ASSERT_EQ(t.NombreArticles(), 1) << fois;
        const uint32_t n = t.TousLesNumeros().first();
        EXPECT_EQ(t.NumeroAssouplissementVide(), n);
        const TypeRelationAssouplissementMatiereRessource &r = *t.GetArticleExistant(n);
        EXPECT_EQ(r.OrigineCreation, OCRAMR_Vide);
        EXPECT_EQ(r.Diagnostic, DiagAucun);
        EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Classe);
        EXPECT_EQ(r.NumeroRessource, b.Base->XiClasse->NumeroClasseVide());
        EXPECT_NE(r.NumeroMatiere, 0u);
        EXPECT_EQ(r.NumeroMatiere, b.Base->XiMatiere->NumeroMatiereVide());
    }
    // Only checking, a base read with it finds it.
    b.Base->TraiterArticlesInitiaux(nullptr, true);
    EXPECT_EQ(t.NumeroAssouplissementVide(), t.TousLesNumeros().first());
}

TEST(NetRelationAssouplissementMatiereRessource, AllerRetour) {
    TBasesEcole a;
    EXPECT_EQ(a.Base->XiRelationAssouplissementMatiereRessource->NombreArticles(), 1);
    EXPECT_EQ(VerifierAllerRetour(a), QString());
}

// A genre of resource beyond the eleven gives 0 and the genre's text.
TEST(NetRelationAssouplissementMatiereRessource, GenreInconnu) {
    TBasesEcole b(false);
    const QString erreurs = b.Lire(FichierAncien<TypeNetRelationAssouplissementMatiereRessource>(
        QStringLiteral("RELATIONASSOUPLISSEMENTMATIERERESSOURCE"),
        {{6, OCRAMR_Utilisateur, DiagAucun, TypeGenreRessource(11), 1, 900}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article Ressource inexistant pour le genre")))
        << erreurs.toStdString();
}
