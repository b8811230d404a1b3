/*
 * Checks the rows that make a guardian a delegate of a class, either as holder or as substitute. A
 * class and guardian pair has at most one row, whatever its kind, and both must exist. Rows are
 * created in mixed order, then read from the class side and from the guardian side, as row numbers
 * or as the numbers at the other end.
 */
#include "school/conseils/RelationClasseResponsable.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/conseils/GenreDelegueClasseResponsable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TDeleguesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClasseResponsable &R = *Base->XiRelationClasseResponsable;
    uint32_t A = Base->CreerClasse(u"6A"_s), B = Base->CreerClasse(u"6B"_s);
    uint32_t Creer(uint32_t AClasse, uint32_t AResponsable,
                   TypeGenreDelegueClasseResponsable AGenre = DCR_Titulaire) {
        return R.Creer(TypeRelationClasseResponsable{0, AClasse, AResponsable, AGenre});
    }
};
} // namespace

TEST_F(TDeleguesEssai, DeleguesDesClasses) {
    const uint32_t r1 = CreerResponsableEssai(*Base, u"Durand"_s);
    const uint32_t r2 = CreerResponsableEssai(*Base, u"Martin"_s);
    // The row for r2 is created before the one for r1, yet lists for class A start with r1: they
    // follow the guardian, not creation.
    const uint32_t a2 = Creer(A, r2, DCR_Suppleant);
    const uint32_t a1 = Creer(A, r1);
    const uint32_t b1 = Creer(B, r1, DCR_Suppleant);

    EXPECT_EQ(R.ResponsablesDeLaClasse(A), TCardinalDynArray({r1, r2}));
    EXPECT_EQ(R.ClassesDuResponsable(r1), TCardinalDynArray({A, B}));
    EXPECT_EQ(R.RelationsDeLaClasse(A), TCardinalDynArray({a1, a2}));
    EXPECT_EQ(R.RelationsDuResponsable(r1), TCardinalDynArray({a1, b1}));
    EXPECT_EQ(R.RelationDe(B, r1), b1);
    EXPECT_EQ(R.RelationDuResponsableDansLaClasse(r1, B), b1);
    // Only this lookup tells a missing row from a holder, because GenreDelegueDe gives
    // DCR_Titulaire in both cases.
    EXPECT_EQ(R.RelationDe(B, r2), 0u);

    EXPECT_EQ(R.GenreDelegueDe(A, r2), DCR_Suppleant);
    EXPECT_EQ(R.GenreDelegueDe(A, r1), DCR_Titulaire);
    // No row reads as a holder.
    EXPECT_EQ(R.GenreDelegueDe(B, r2), DCR_Titulaire);

    // The kind is not part of the key, so a holder cannot also be entered as substitute of the
    // same class.
    EXPECT_THROW(Creer(A, r1, DCR_Suppleant), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(0, r1), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(A, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(A, 9999), EExceptionReferencementInvalide);
}

TEST(GenreDelegue, Libelles) {
    EXPECT_EQ(LibelleGenreDelegue(DCR_Titulaire), u"Titulaire"_s);
    EXPECT_EQ(LibelleGenreDelegue(DCR_Suppleant), u"Suppléant"_s);
    // Any value tested here other than DCR_Titulaire, even an undeclared 7, gets the substitute
    // label.
    EXPECT_EQ(LibelleGenreDelegue(TypeGenreDelegueClasseResponsable(7)), u"Suppléant"_s);
}
