/*
 * Checks the table that links professions to situations: a pair is accepted once, both ends must
 * exist, and links are listed from either side. Small lambdas create the rows and return their
 * numbers, which the expected lists then use.
 */
#include "school/stages/RelationProfessionSituation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RelationProfessionSituation, PairesUniques) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfessionSituation &R = *Base->XiRelationProfessionSituation;
    const auto profession = [&](const QString &ALibelle) {
        return Base->XiProfession->Creer(TypeProfession{0, ALibelle, {}, {}});
    };
    const auto situation = [&](const QString &ALibelle) {
        return Base->XiSituation->Creer(TypeSituation{0, ALibelle, {}, {}});
    };
    const auto lier = [&](uint32_t AProfession, uint32_t ASituation) {
        return R.Creer(TypeRelationProfessionSituation{0, AProfession, ASituation});
    };
    const uint32_t medecin = profession(u"Médecin"_s), ouvrier = profession(u"Ouvrier"_s);
    const uint32_t salarie = situation(u"Salarié"_s), liberal = situation(u"Libéral"_s);
    // Linked to liberal before salarie, the reverse of the list expected for the profession, so
    // that creation order cannot pass for situation order.
    const uint32_t ml = lier(medecin, liberal);
    const uint32_t ms = lier(medecin, salarie);
    const uint32_t os = lier(ouvrier, salarie);
    // By situation number: the salaried one was made first.
    EXPECT_EQ(R.RelationsDeProfession(medecin), TableauCardinal({ms, ml}));
    EXPECT_EQ(R.RelationsDeSituation(salarie), TableauCardinal({ms, os}));
    // Each end already appears in another link; it is the pair that may not come twice.
    EXPECT_THROW(lier(medecin, salarie), EExceptionCreationImpossible);
    EXPECT_THROW(lier(0, salarie), EExceptionReferencementInvalide);
    // The number 0 is refused on this side as on the other: a link needs both ends.
    EXPECT_THROW(lier(ouvrier, 0), EExceptionReferencementInvalide);
}
