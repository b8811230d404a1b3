/*
 * Checks that insurance company names are unique as written, while a second index groups the names
 * that differ by case or accents.
 */
#include "school/eleves/CompagnieAssurance.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Derives from the table to reach its inherited index, which is searched with a row where just the
// name is filled in.
struct TXiCompagnieEssai : TXiCompagnieAssurance {
    TCardinalDynArray DeNomApproche(const QString &ANom) const {
        const TypeCompagnieAssurance cle{0, ANom};
        return FIndexNomSansCasse->NumerosDeCle(&cle);
    }
};
} // namespace

TEST(CompagnieAssurance, NomsUniquesEtApproches) {
    TXiCompagnieEssai t;
    const uint32_t a = t.Creer(TypeCompagnieAssurance{0, u"Mutuelle Générale"_s});
    EXPECT_THROW(t.Creer(TypeCompagnieAssurance{0, u"Mutuelle Générale"_s}),
                 EExceptionCreationImpossible);
    const uint32_t b = t.Creer(TypeCompagnieAssurance{0, u"MUTUELLE GENERALE"_s});
    t.Creer(TypeCompagnieAssurance{0, u"Autre"_s});
    TCardinalDynArray trouves = t.DeNomApproche(u"mutuelle generale"_s);
    // Sorted so that the test does not depend on the order of rows with equal keys.
    std::sort(trouves.begin(), trouves.end());
    EXPECT_EQ(trouves, (TCardinalDynArray{a, b}));
    EXPECT_EQ(t.GetNom(a), u"Mutuelle Générale"_s);
    EXPECT_EQ(t.GetNom(0), QString());
}
