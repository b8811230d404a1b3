/*
 * Checks the table that assigns level–referential relations to bulletin layouts. The fixture adds
 * layouts to the competence tree, and Affecter ties one to a relation made by Placer. The test
 * then reads the pairs from both sides, from a layout and from a relation, and checks what is
 * refused on creation and on deletion.
 */
#include "school/notation/AffectationBulletinCompetence.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/GenreReferentiel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TAffectationBulletinEssai : TReferentielsCompetenceEssai {
    TXiAffectationBulletinCompetence &A = *Base->XiAffectationBulletinCompetence;

    uint32_t Bulletin(const QString &ANom) {
        TypeBulletin b;
        Base->XiBulletin->ValeursParDefautDe(b);
        b.Nom = ANom;
        return Base->XiBulletin->Creer(b);
    }
    uint32_t Affecter(uint32_t ABulletin, uint32_t ARelation) {
        return A.Creer(TypeAffectationBulletinCompetence{0, ABulletin, ARelation});
    }
};

TEST_F(TAffectationBulletinEssai, CouplesDeMaquetteEtDeRelation) {
    const uint32_t b1 = Bulletin(u"Compétences 1"_s), b2 = Bulletin(u"Compétences 2"_s);
    // The Cycle4 relation is created first on purpose: r2 gets the smaller number, so the expected
    // lists start with r2 although its level comes later.
    const uint32_t r2 = Placer(Cycle4, GR_PilierDeCompetence, Pilier, 1);
    const uint32_t r1 = Placer(Cycle3, GR_PilierDeCompetence, Pilier, 1);
    const uint32_t a12 = Affecter(b1, r2), a11 = Affecter(b1, r1), a21 = Affecter(b2, r1);
    // A pair exists only once, and both ends must be real rows: relation 999 is unknown, and
    // layout 0 is not accepted as "none".
    EXPECT_THROW(Affecter(b1, r1), EExceptionCreationImpossible);
    EXPECT_THROW(Affecter(b1, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Affecter(0, r1), EExceptionReferencementInvalide);

    EXPECT_EQ(A.AffectationDeBulletinEtRelation(b2, r1), a21);
    // Both b2 and r2 exist, but not as a pair, so the answer is 0.
    EXPECT_EQ(A.AffectationDeBulletinEtRelation(b2, r2), 0u);
    // Ascending relation numbers, whatever the order of creation.
    ASSERT_LT(r2, r1);
    EXPECT_EQ(A.AffectationsDeBulletin(b1), TCardinalDynArray({a12, a11}));
    EXPECT_EQ(A.RelationsDeBulletin(b1), TypeListeCardinal({r2, r1}));
    EXPECT_EQ(A.AffectationsDeRelation(r1), TCardinalDynArray({a11, a21}));
    EXPECT_EQ(A.BulletinsDeRelation(r1), TypeListeCardinal({b1, b2}));
    EXPECT_TRUE(A.RelationsDeBulletin(999).IsEmpty());
    // A placed pair is not deleted under the layout.
    EXPECT_THROW(RPP.Supprimer(TCardinalDynArray{r2}),
                 EExceptionReferencementArticleSurSuppression);
}
} // namespace
