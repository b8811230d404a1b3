#include "stored/NetBaseEcoleEssai.h"

#include "stored/calendrier/NetRelationAlternancePeriodeCalendrierCalendrier.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Alternance.h"

#include <gtest/gtest.h>

// The empty link: nothing made while only checking; then made once (the empty alternance over
// the whole year in the default calendar), its number kept, with the default calendar's yearly
// link of the weekly alternance; found the second time.
TEST(NetRelationAlternancePeriodeCalendrierCalendrier, LienVide) {
    TBasesEcole b(false);
    auto &t = *b.Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    ASSERT_EQ(t.NombreArticles(), 0);
    const TClass classe = TXiRelationAlternancePeriodeCalendrierCalendrier::ClassType();
    b.Base->TraiterArticlesInitiaux(classe, true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroRelationPredefinie(), 0u);
    const uint32_t annee = b.Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    const uint32_t vide = b.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t h = b.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    for (int fois = 0; fois < 2; ++fois) {
        b.Base->TraiterArticlesInitiaux(classe, false);
        EXPECT_EQ(t.NombreArticles(), 2) << fois;
        const uint32_t n = t.NumeroRelationPredefinie();
        ASSERT_NE(n, 0u);
        const TypeRelationAlternancePeriodeCalendrierCalendrier &r = *t.GetArticleExistant(n);
        EXPECT_EQ(r.OrigineCreation, OCRAPCC_Vide);
        EXPECT_EQ(r.NumeroAlternance, vide);
        EXPECT_EQ(r.NumeroPeriodeCalendrier, annee);
        EXPECT_EQ(r.NumeroCalendrier, 0u);
        EXPECT_NE(t.NumeroRelation(h, 0, annee), 0u);
    }
}

// A link of the default calendar (0) reads back without a fault.
TEST(NetRelationAlternancePeriodeCalendrierCalendrier, AllerRetour) {
    TBasesEcole a;
    EXPECT_GE(a.Base->XiRelationAlternancePeriodeCalendrierCalendrier->NombreArticles(), 2);
    EXPECT_EQ(VerifierAllerRetour(a), QString());
}
