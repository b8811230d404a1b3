#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetModeleAlerte.h"

#include "school/communication/ModeleAlerte.h"

#include <gtest/gtest.h>

using OModAl = TypeOrigineCreationModeleAlerte;

TEST(NetModeleAlerte, AllerRetour) {
    TBasesEcole b;
    b.Base->XiModeleAlerte->Creer(TypeModeleAlerte{0, OModAl::OCMA_Utilisateur,
                                                   QStringLiteral("Tempête 😀"),
                                                   QStringLiteral("<p>Restez à l'abri</p>")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Each line its block, an empty second one left out; a line's markup characters are text.
TEST(NetModeleAlerte, Contenu) {
    const QString gras = QStringLiteral(
        "<br><div style=\"font-size: 13px; font-weight: bold; font-style: italic;\">");
    const QString bloc = QStringLiteral("<div style=\"font-size: 13px;\">");
    EXPECT_EQ(ContenuModeleAlerte(u"A"_qs, u"B"_qs, u"C"_qs),
              bloc + u"A</div>"_qs + bloc + u"B</div>"_qs + gras + u"C</div>"_qs);
    EXPECT_EQ(ContenuModeleAlerte(u"A"_qs, QString(), u"C"_qs),
              bloc + u"A</div>"_qs + gras + u"C</div>"_qs);
    EXPECT_EQ(ContenuModeleAlerte(u"<b>&</b>"_qs, QString(), u"x<y"_qs),
              bloc + u"&lt;b&gt;&amp;&lt;/b&gt;</div>"_qs + gras + u"x&lt;y</div>"_qs);
}

// A new base gets the five alerts, once, all of them initial templates; the default one has
// two blocks. A base below 2017 stores none.
TEST(NetModeleAlerte, ModelesPredefinis) {
    TBasesEcole b(false);
    const TXiModeleAlerte &t = *b.Base->XiModeleAlerte;
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiModeleAlerte::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 5);
    }
    EXPECT_EQ(t.ArticlesInitiaux().Count(), 5);
    uint32_t defaut = 0;
    for (const uint32_t n : t.TousLesNumeros())
        if (t.OrigineCreation(n) == OModAl::OCMA_Pre_Defaut) defaut = n;
    ASSERT_NE(defaut, 0u);
    EXPECT_EQ(t.Libelle(defaut), u"Alerte"_qs);
    EXPECT_EQ(t.ContenuHtml(defaut).count(u"<div"_qs), 2);
    EXPECT_EQ(t.Libelle(t.NumeroModeleIncendie()), u"Incendie"_qs);
    EXPECT_EQ(TBasesEcole(false, {27, 0, 5}).Net->Table(u"MODELEALERTE"_qs), nullptr);
}
