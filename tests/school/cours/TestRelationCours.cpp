/*
 * Checks the table of links between a father course and its children: one father per child,
 * lookups in both directions, and the parenthood deduced from the links. The fixture creates
 * courses with a given parenthood, and Lier then adds the link row as a separate step. A test
 * therefore needs both steps before the course rows and the link table can agree.
 */
#include "school/cours/RelationCours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"

#include <gtest/gtest.h>

namespace {
struct TRelationsCoursEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCours &C = *Base->XiCours;
    TXiRelationCours &R = *Base->XiRelationCours;
    // Creates the course row only. Giving APere fills the row's own father field, and the calls to
    // Lier below add the rows in R.
    uint32_t Cours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        TypeCours r;
        C.ValeursParDefautDe(r);
        r.Parente = AParente;
        r.NumeroCoursPere = APere;
        r.Duree = 1;
        return C.Creer(r);
    }
    uint32_t Lier(uint32_t APere, uint32_t AFils) {
        return R.Creer(TypeRelationCours{0, APere, AFils});
    }
};
} // namespace

TEST_F(TRelationsCoursEssai, PereEtFils) {
    const uint32_t pere = Cours(CoursPere);
    const uint32_t f2 = Cours(CoursFils, pere), f1 = Cours(CoursFils, pere);
    const uint32_t simple = Cours();
    const uint32_t r2 = Lier(pere, f2), r1 = Lier(pere, f1);
    // A child has one father; missing courses are refused.
    EXPECT_THROW(Lier(simple, f1), EExceptionCreationImpossible);
    // 9999 was never created and 0 names no course, so each end of the link is checked.
    EXPECT_THROW(Lier(pere, 9999), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(0, simple), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationDuFils(f1), r1);
    EXPECT_EQ(R.RelationDuFils(pere), 0u);
    // The list follows the child's number rather than the order of linking. f2 is created and
    // linked first, so with f1 = 3 and f2 = 2 the answer would be r2, r1.
    const TCardinalDynArray parFils =
        f1 < f2 ? TCardinalDynArray{r1, r2} : TCardinalDynArray{r2, r1};
    EXPECT_EQ(R.RelationsDuPere(pere), parFils);
    EXPECT_EQ(R.CoursFilsDuPere(pere).size(), 2);
    EXPECT_EQ(R.NombreFilsDuPere(pere), 2);
    EXPECT_EQ(R.NombreFilsDuPere(simple), 0);
    EXPECT_EQ(R.CoursPereOuLuiMeme(f2), pere);
    EXPECT_EQ(R.CoursPereOuLuiMeme(simple), simple);

    // On consistent data the relation table and the course rows agree.
    for (const uint32_t c : {pere, f1, f2, simple}) EXPECT_EQ(R.ParenteDuCours(c), C.GetParente(c));

    // A father whose children all went is a simple course again for this table.
    R.Supprimer(TCardinalDynArray{r1, r2});
    // The course was created as CoursPere, but this table answers from its links, and none is
    // left.
    EXPECT_EQ(R.ParenteDuCours(pere), CoursSimple);
    EXPECT_EQ(R.ParenteDuCours(f1), CoursSimple);
}
