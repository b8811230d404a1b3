#include "stored/NetBaseEcoleEssai.h"

#include "stored/conseils/NetRelationConseilCoursMaintenu.h"

#include <gtest/gtest.h>

// The kept course's former place and length and the co-teaching flag by the layout the
// base's version reads; the council and the course name no row here, and the article is
// still made, with 0 there and the faults told.
TEST(NetRelationConseilCoursMaintenu, AnciennesFormes) {
    const QString tag = QStringLiteral("RELATIONCONSEILCOURSMAINTENU");
    const struct {
        TypeVersion version;
        QByteArray section;
        uint32_t place, duree;
    } cas[] = {
        {{26, 0, 0, 0},
         FichierAncien<TypeNetRelationConseilCoursMaintenuAvant27_0_0>(tag, {{5, 900, 901}}),
         0,
         0},
        {{27, 0, 1, 0},
         FichierAncien<TypeNetRelationConseilCoursMaintenuAvant2017_0_0>(tag,
                                                                         {{5, 900, 901, 12, 3}}),
         12,
         3},
        {{2017},
         FichierAncien<TypeNetRelationConseilCoursMaintenuAvant2017_0_0>(tag,
                                                                         {{5, 900, 901, 14, 2}}),
         14,
         2},
    };
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version);
        const QString erreurs = b.Lire(c.section);
        EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiConseilDeClasse")))
            << erreurs.toStdString();
        EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiCours"))) << erreurs.toStdString();
        auto &t = *b.Base->XiRelationConseilCoursMaintenu;
        ASSERT_EQ(t.NombreArticles(), 1) << erreurs.toStdString();
        const TypeRelationConseilCoursMaintenu &r =
            *t.GetArticleExistant(t.TousLesNumeros().first());
        EXPECT_EQ(r.NumeroConseil, 0u);
        EXPECT_EQ(r.AnciennePlace, c.place);
        EXPECT_EQ(r.AncienneDuree, c.duree);
        EXPECT_FALSE(r.EstCoEnseignement);
    }
}
