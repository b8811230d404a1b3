/*
 * Checks how the base's country decides whether certain leaving reasons may be changed or deleted,
 * and how the protected Italian labels are matched to rows.
 */
#include "school/eleves/MotifDeSortie.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMotifsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMotifDeSortie &M = *Base->XiMotifDeSortie;
    // Changes the country for the whole base. Existing rows answer differently at once, without
    // being created again.
    void Pays(TypePaysDistribution APays) { Base->Information->FPays = APays; }
    uint32_t Creer(const QString &ALibelle) {
        return M.Creer(TypeMotifDeSortie{0, ALibelle, QString(), QString()});
    }
};
} // namespace

TEST_F(TMotifsEssai, ProtectionItalienne) {
    const uint32_t deces = Creer(u"DECESSO"_s);
    // Begins with the protected word but is longer, so it must stay free under the Italian rule.
    const uint32_t autre = Creer(u"Decesso accidentale"_s);
    // Outside a base, without the service, the French rule holds.
    TXiMotifDeSortie seule;
    EXPECT_TRUE(seule.EstSupprimable(seule.Creer(TypeMotifDeSortie{0, u"DECESSO"_s, {}, {}})));
    Pays(FRANCE);
    EXPECT_TRUE(M.EstSupprimable(deces));
    EXPECT_TRUE(M.EstModifiable(deces));
    Pays(ITALIE);
    EXPECT_FALSE(M.EstSupprimable(deces));
    EXPECT_FALSE(M.EstModifiable(deces));
    EXPECT_TRUE(M.EstSupprimable(autre));
    EXPECT_FALSE(M.EstSupprimable(0));

    // The label compares exactly: another case is not the nomenclature's.
    M.Modifier(deces, TypeMotifDeSortie{M.IdentDeNumero(deces), u"Decesso"_s, {}, {}});
    EXPECT_TRUE(M.EstSupprimable(deces));
}

TEST_F(TMotifsEssai, MotifsItaliensProteges) {
    const uint32_t abandon = Creer(u"ABBANDONO"_s);
    const auto motifs = M.MotifsItaliensProteges();
    // Stops the test here if the size is wrong, before the loop relies on it.
    ASSERT_EQ(motifs.size(), 19u);
    // The result has one place for each protected label and zero where no row carries it. Only
    // "ABBANDONO" was created, so place 12 alone is filled.
    for (size_t i = 0; i < motifs.size(); ++i) EXPECT_EQ(motifs[i], i == 12 ? abandon : 0u) << i;
    EXPECT_EQ(M.MotifDeLibelle(u"ABBANDONO"_s), abandon);
    EXPECT_EQ(M.GetLibelleLong(999), QString());
}
