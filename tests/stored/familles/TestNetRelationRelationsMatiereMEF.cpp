#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetRelationMatiereMEF.h"
#include "stored/familles/NetRelationRelationsMatiereMEF.h"

#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"

#include <gtest/gtest.h>

namespace {

const QString KMereInvalide = QStringLiteral("Relation mère invalide");

} // namespace

// Each row read gives its daughter link its mother; a daughter named as its own mother, or
// one that does not exist, keeps what it had, the relation row itself still created.
TEST(NetRelationRelationsMatiereMEF, MereDonneeALaFille) {
    // Two links, each its own mother as the links' table writes them.
    TypeNetRelationMatiereMEF a{}, b{};
    a.Ident = 20;
    a.IdentRelationMere = 20;
    a.EstMere = true;
    b.Ident = 30;
    b.IdentRelationMere = 30;
    b.EstMere = true;
    const struct {
        const char *nom;
        uint32_t mere, fille;
        uint32_t mereDeB; // the identifier of b's mother afterwards
        int refus;
    } cas[] = {
        {"fille b de a", 20, 30, 20, 0},
        {"b mère de lui-même", 30, 30, 30, 1},
        {"fille inexistante", 20, 99, 30, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        TypeNetRelationRelationsMatiereMEF r{};
        r.Ident = 1;
        r.IdentRelationMere = c.mere;
        r.IdentRelationFille = c.fille;
        const QString erreurs = cible.Lire(
            FichierAncien<TypeNetRelationMatiereMEF>(QStringLiteral("RELATIONMATIEREMEF"), {a, b}) +
            FichierAncien<TypeNetRelationRelationsMatiereMEF>(
                QStringLiteral("RELATIONRELATIONSMATIEREMEF"), {r}));
        EXPECT_EQ(erreurs.count(KMereInvalide), c.refus) << erreurs.toStdString();
        const TXiRelationMatiereMEF &liens = *cible.Base->XiRelationMatiereMEF;
        const uint32_t nB = liens.NumeroDeIdent(30);
        ASSERT_NE(nB, 0u) << erreurs.toStdString();
        EXPECT_EQ(liens.GetArticleExistant(nB)->NumeroRelationMere, liens.NumeroDeIdent(c.mereDeB));
        const TXiRelationRelationsMatiereMEF &relations =
            *cible.Base->XiRelationRelationsMatiereMEF;
        EXPECT_NE(relations.NumeroDeIdent(1), 0u) << erreurs.toStdString();
    }
}
