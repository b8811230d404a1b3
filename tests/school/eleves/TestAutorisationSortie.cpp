/*
 * Checks the exit authorisations, both those a new school base already holds and those a user
 * adds. The tests create rows through the fixture, by default with the user origin, and then query
 * the table for lists, rights and labels. Unknown numbers must give false or an empty text.
 */
#include "school/eleves/AutorisationSortie.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/OrigineCreationAutorisationSortie.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TAutorisationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAutorisationSortie &A = *Base->XiAutorisationSortie;
    uint32_t Creer(const QString &ALibelle,
                   TypeOrigineCreationAutorisationSortie AOrigine = OCASo_Utilisateur) {
        TypeAutorisationSortie r{};
        r.OrigineCreation = AOrigine;
        r.Libelle = ALibelle;
        return A.Creer(r);
    }
};
} // namespace

TEST_F(TAutorisationsEssai, PredefiniesEtUtilisateur) {
    EXPECT_TRUE(A.AutorisationsUtilisateur().isEmpty());
    const uint32_t etablissement = A.AutorisationPredefinie(OCASo_Pre_Etablissement);
    const uint32_t annuelle = A.AutorisationAnnuelle();
    ASSERT_NE(etablissement, 0u);
    ASSERT_NE(annuelle, 0u);
    // The user origin can cover several rows, so it is not a predefined one and gives 0.
    EXPECT_EQ(A.AutorisationPredefinie(OCASo_Utilisateur), 0u);
    // The label is new, yet the row is refused: a predefined origin cannot be created a second
    // time.
    EXPECT_THROW(Creer(u"Autre semaine"_s, OCASo_Pre_Semaine), EExceptionCreationImpossible);

    const uint32_t a = Creer(u"Libre"_s), b = Creer(u"Midi"_s);
    EXPECT_THROW(Creer(u"Libre"_s), EExceptionCreationImpossible);
    // The predefined rows seen above are left out of this list.
    EXPECT_EQ(A.AutorisationsUtilisateur(), (TCardinalDynArray{a, b}));

    // Every row may be edited; the establishment's and the user's may go.
    EXPECT_TRUE(A.EstModifiable(annuelle));
    EXPECT_TRUE(A.EstSupprimable(etablissement));
    EXPECT_FALSE(A.EstSupprimable(annuelle));
    EXPECT_FALSE(A.EstSupprimable(A.AutorisationPredefinie(OCASo_Pre_Semaine)));
    EXPECT_TRUE(A.EstSupprimable(a));
    EXPECT_FALSE(A.EstSupprimable(999));
}

TEST_F(TAutorisationsEssai, Libelles) {
    // A label of two spaces is a valid row, but GetLibelles skips it, so no stray separator
    // appears between Libre and Midi.
    const uint32_t a = Creer(u"Libre"_s), blanc = Creer(u"  "_s), b = Creer(u"Midi"_s);
    EXPECT_EQ(A.GetLibelles({a, blanc, b}), u"Libre, Midi"_s);
    EXPECT_EQ(A.GetLibelles({}), QString());
    EXPECT_EQ(A.GetLibelle(999), QString());
    EXPECT_EQ(A.GetCode(999), QString());
}
