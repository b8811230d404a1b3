#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetNatureSanction.h"

#include "school/viescolaire/NatureSanction.h"

#include <gtest/gtest.h>

#include <QStringList>

using ONatSanEssai = TypeOrigineCreationNatureSanction;

TEST(NetNatureSanction, AllerRetour) {
    TBasesEcole b;
    TypeNatureSanction n = b.Base->XiNatureSanction->Defaut();
    n.Libelle = QStringLiteral("Travail d'intérêt 😀");
    n.GenreSanction = GS_Autre_Sanction;
    b.Base->XiNatureSanction->Creer(n);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new base gets the nine in order, once. A user's "mesure CONSERVATOIRE" (case of ASCII
// letters aside) becomes the protective measure with its genre and without its letter and SMS;
// checking only changes nothing.
TEST(NetNatureSanction, NaturesPredefinies) {
    {
        TBasesEcole b(false);
        const TXiNatureSanction &t = *b.Base->XiNatureSanction;
        for (int passe = 0; passe < 2; ++passe)
            b.Base->TraiterArticlesInitiaux(TXiNatureSanction::ClassType(), false);
        QStringList libelles;
        for (const uint32_t n : t.TousLesNumeros())
            libelles.append(t.GetArticleExistant(n)->Libelle);
        EXPECT_EQ(libelles.join(u'|').toStdString(),
                  "Avertissement|Blâme|Exclusion temporaire de l'établissement|Exclusion "
                  "temporaire de la classe|Exclusion définitive|Exclusion Internat|Exclusion "
                  "DP|Mesure de responsabilisation|Mesure conservatoire");
        EXPECT_EQ(t.GetGenreSanction(t.NumeroDeOrigineCreation(ONatSanEssai::OCNS_Pre_ExclusionDP)),
                  GS_ExclusionDP);
    }
    TBasesEcole b(false);
    TXiNatureSanction &t = *b.Base->XiNatureSanction;
    TypeNatureSanction n = t.Defaut();
    n.Libelle = QStringLiteral("mesure CONSERVATOIRE");
    n.GenreSanction = GS_Autre_Sanction;
    // Straight into the table: the base holds no letter template for the number to name.
    n.Ident = 1;
    n.NumeroLettreType = 99;
    const uint32_t mesure = t.Ajouter(n);
    b.Base->TraiterArticlesInitiaux(TXiNatureSanction::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(mesure)->OrigineCreation, ONatSanEssai::OCNS_Utilisateur);
    b.Base->TraiterArticlesInitiaux(TXiNatureSanction::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 9);
    const TypeNatureSanction *m = t.GetArticleExistant(mesure);
    EXPECT_EQ(m->OrigineCreation, ONatSanEssai::OCNS_Pre_MesureConservatoire);
    EXPECT_EQ(m->GenreSanction, GS_MesureConservatoire);
    EXPECT_EQ(m->Libelle, u"mesure CONSERVATOIRE"_qs);
    EXPECT_EQ(m->NumeroLettreType, 0u);
}
