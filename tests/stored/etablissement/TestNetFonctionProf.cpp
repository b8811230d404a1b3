#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetFonctionProf.h"

#include "school/etablissement/FonctionProf.h"

#include <gtest/gtest.h>

TEST(NetFonctionProf, AllerRetour) {
    TBasesEcole b;
    b.Base->XiFonctionProf->Creer(TypeFonctionProf{0, OCFP_Utilisateur, QStringLiteral("CDI 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Found by origin only: a user's function of a predefined label stays the user's, and the
// predefined one cannot be made beside it (its label is unique): the error is kept under the
// table and the five others are made and protected.
TEST(NetFonctionProf, FonctionsPredefinies) {
    TBasesEcole b(false);
    TXiFonctionProf &t = *b.Base->XiFonctionProf;
    b.Base->TraiterArticlesInitiaux(TXiFonctionProf::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    const uint32_t user = t.Creer(TypeFonctionProf{
        0, OCFP_Utilisateur, LibelleOrigineCreationFonctionProf(OCFP_Pre_Direction)});
    b.Base->TraiterArticlesInitiaux(TXiFonctionProf::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 6);
    EXPECT_EQ(t.GetArticleExistant(user)->OrigineCreation, OCFP_Utilisateur);
    EXPECT_FALSE(t.EstFonctionProtegee(user));
    for (const uint32_t n : t.TousLesNumeros())
        if (n != user) {
            EXPECT_TRUE(t.EstFonctionProtegee(n)) << t.GetArticleExistant(n)->Libelle.toStdString();
        }
    b.Base->TraiterArticlesInitiaux(TXiFonctionProf::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 6);
}
