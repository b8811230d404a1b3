/*
 * Writes two periods that share one kind and checks that they survive being written and read back,
 * then reads into a second base a hand-built file whose only record names no kind. The kind is
 * created first because each period refers to it by number. The second half expects an error that
 * names the table and, even so, a stored period whose kind number is 0.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetSessionDeStageHistorique.h"

#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/TypeDeStage.h"

#include <gtest/gtest.h>

namespace {

// A kind of the user's.
uint32_t TypeDeStageEssai(TBaseEcoleEssai &ABase) {
    return ABase.XiTypeDeStage->Creer(
        TypeTypeDeStage{0, OCTDS_Utilisateur, QStringLiteral("Découverte")});
}

} // namespace

// Every field comes back, a year before the era too; a period without its kind is the
// reference failure, the period still read.
TEST(NetSessionDeStageHistorique, AllerRetourEtTypeRequis) {
    TBasesEcole b;
    const uint32_t type = TypeDeStageEssai(*b.Base);
    ASSERT_NE(type, 0u);
    for (const int32_t annee : {2019, -1}) {
        TypeSessionDeStageHistorique s{};
        s.Libelle = QStringLiteral("Stage %1").arg(annee);
        s.NumeroTypeDeStage = type;
        s.Annee = annee;
        ASSERT_NE(b.Base->XiSessionDeStageHistorique->Creer(s), 0u);
    }
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    TypeNetSessionDeStageHistorique s{};
    s.Ident = 3;
    s.Libelle = QStringLiteral("Sans type");
    s.Annee = 2020;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetSessionDeStageHistorique>(
        QStringLiteral("SESSIONDESTAGEHISTORIQUE"), {s}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("SESSIONDESTAGEHISTORIQUE")))
        << erreurs.toStdString();
    const TXiSessionDeStageHistorique &t = *cible.Base->XiSessionDeStageHistorique;
    // The file knows the period by identifier 3, the table by its own number, and 0 here would
    // mean the period was not kept.
    const uint32_t n = t.NumeroDeIdent(3);
    ASSERT_NE(n, 0u) << erreurs.toStdString();
    EXPECT_EQ(t.GetArticleExistant(n)->NumeroTypeDeStage, 0u);
    EXPECT_EQ(t.GetArticleExistant(n)->Annee, 2020);
}
