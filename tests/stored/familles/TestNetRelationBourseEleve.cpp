#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetRelationBourseEleve.h"

#include "school/familles/Bourse.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A grant and a pupil, made in the same order in every base: the same identifiers.
std::pair<uint32_t, uint32_t> BourseEtEleve(TBasesEcole &AB) {
    const uint32_t bourse = AB.Base->XiBourse->Creer(TypeBourse{
        0, QStringLiteral("B1"), QStringLiteral("Bourse"), QStringLiteral("Bourse"), true});
    return {bourse, AB.Base->CreerEleve(QStringLiteral("Durand"))};
}

} // namespace

TEST(NetRelationBourseEleve, AllerRetour) {
    TBasesEcole a;
    const auto [bourse, eleve] = BourseEtEleve(a);
    a.Base->XiRelationBourseEleve->Creer(TypeRelationBourseEleve{0, bourse, eleve, 2.5});
    // The grants are stored: the base read into makes the pupil only.
    EXPECT_EQ(VerifierAllerRetour(a, [](TBasesEcole &c) { c.Base->LoginEleves(); }), QString());
}

// Read from a base below 2017, a grant of a pupil has no parts.
TEST(NetRelationBourseEleve, Avant2017SansParts) {
    TBasesEcole b(false, {26, 0, 0, 0});
    const auto [bourse, eleve] = BourseEtEleve(b);
    EXPECT_EQ(
        b.Lire(FichierAncien<TypeNetRelationBourseEleveAvant2017_0_0>(
            QStringLiteral("RELATIONBOURSEELEVE"),
            {{7, b.Base->XiBourse->IdentDeNumero(bourse), b.Base->XiEleve->IdentDeNumero(eleve)}})),
        QString());
    auto &t = *b.Base->XiRelationBourseEleve;
    ASSERT_EQ(t.NombreArticles(), 1);
    const TypeRelationBourseEleve &r = *t.GetArticleExistant(t.TousLesNumeros().first());
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.NumeroBourse, bourse);
    EXPECT_EQ(r.NumeroEleve, eleve);
    EXPECT_EQ(r.NombreDeParts, 0.0);
}
