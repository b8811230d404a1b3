/*
 * Exercises the table that files a school element, known by its number and its kind, under a
 * sub-family of a family. The fixture builds its own test base, and its helpers must be called in
 * order: a family, then the sub-families carrying its number, then the relations that name both.
 * The tests read those relations back by element, family, sub-family and kind, and check which
 * creations are refused.
 */
#include "school/familles/RelationFamille.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/familles/Famille.h"
#include "school/familles/SousFamille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TRelationFamilleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Bound through Base, so it has to stay declared after it: members are initialised in
    // declaration order.
    TXiRelationFamille &R = *Base->XiRelationFamille;
    uint32_t Famille(const QString &ANom) {
        return Base->XiFamille->Creer(TypeFamille{0, ANom, {FAM_Classe, FAM_Cours}});
    }
    uint32_t SousFamille(uint32_t AFamille, const QString &ANom) {
        return Base->XiSousFamille->Creer(TypeSousFamille{0, ANom, AFamille});
    }
    uint32_t Classer(uint32_t AElement, TypeGenreFamille AGenre, uint32_t AFamille,
                     uint32_t ASousFamille) {
        return R.Creer(TypeRelationFamille{0, AElement, AFamille, ASousFamille, AGenre});
    }
};

} // namespace

// Once a sub-family; the element must exist in the table of its kind, the family and
// sub-family in theirs.
TEST_F(TRelationFamilleEssai, UniciteEtReferences) {
    const uint32_t f = Famille(u"Options"_s), a = SousFamille(f, u"Latin"_s);
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    const uint32_t r = Classer(classe, FAM_Classe, f, a);
    EXPECT_EQ(R.NumeroRelation(a, classe, FAM_Classe), r);
    // The kind is part of the key: the same element number asked for as FAM_Eleve finds nothing,
    // which is reported as 0.
    EXPECT_EQ(R.NumeroRelation(a, classe, FAM_Eleve), 0u);
    EXPECT_THROW(Classer(classe, FAM_Classe, f, a), EExceptionCreationImpossible);
    // Each case spoils one reference of an otherwise valid call: an unknown element, then 0 for
    // the family, the sub-family and the element.
    const struct {
        uint32_t element;
        TypeGenreFamille genre;
        uint32_t famille, sousFamille;
    } refus[] = {{9999, FAM_Classe, f, a},
                 {classe, FAM_Classe, 0, a},
                 {classe, FAM_Classe, f, 0},
                 {0, FAM_Classe, f, a}};
    for (const auto &c : refus)
        EXPECT_THROW(Classer(c.element, c.genre, c.famille, c.sousFamille),
                     EExceptionReferencementInvalide)
            << c.element;
}

// An element in two sub-families of one family: both, ascending and once each; the lists by
// family and kind.
TEST_F(TRelationFamilleEssai, SousFamillesDUnElement) {
    const uint32_t f = Famille(u"Options"_s), g = Famille(u"Bâtiments"_s);
    const uint32_t latin = SousFamille(f, u"Latin"_s), grec = SousFamille(f, u"Grec"_s);
    const uint32_t nord = SousFamille(g, u"Nord"_s);
    const uint32_t classe = Base->CreerClasse(u"6A"_s), autre = Base->CreerClasse(u"6B"_s);
    // The class is filed under grec before latin, so the order of the relations (r1, r2) differs
    // from the order in which the two sub-families were created.
    const uint32_t r1 = Classer(classe, FAM_Classe, f, grec);
    const uint32_t r2 = Classer(classe, FAM_Classe, f, latin);
    const uint32_t r3 = Classer(classe, FAM_Classe, g, nord);
    Classer(autre, FAM_Classe, f, latin);
    EXPECT_EQ(R.RelationsDeElementDansFamille(f, classe, FAM_Classe), (TCardinalDynArray{r1, r2}));
    // The expected list is sorted here because the test does not assume which sub-family got the
    // lower number.
    EXPECT_EQ(R.SousFamillesDeElementDansFamille(f, classe, FAM_Classe),
              (latin < grec ? TCardinalDynArray{latin, grec} : TCardinalDynArray{grec, latin}));
    EXPECT_EQ(R.RelationsDeElement(classe, FAM_Classe).size(), 3);
    EXPECT_EQ(R.SousFamillesDeElement(classe, FAM_Classe).size(), 3);
    EXPECT_EQ(R.RelationsDeFamille(g), (TCardinalDynArray{r3}));
    EXPECT_EQ(R.RelationsDeSousFamille(latin).size(), 2);
    // Three relations: r1 and r2 of 6A, plus the one that files 6B under latin.
    EXPECT_EQ(R.RelationsDeFamilleEtGenre(f, FAM_Classe).size(), 3);
    EXPECT_TRUE(R.RelationsDeFamilleEtGenre(f, FAM_Cours).isEmpty());
    EXPECT_FALSE(R.EstCoursDansSousFamille({}, grec));
}
