/*
 * Checks the hours that teachers bring to disciplines in the GEP tables: creation with its
 * refusals, lookup by pair, and lists by teacher or by discipline. A helper makes the teachers and
 * disciplines that the links refer to.
 */
#include "school/personnels/RelationProfesseurGEPDisciplineGEP.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// No identifier: a row is found by its pair; a teacher's rows come by decreasing hours.
TEST(RelationProfesseurGEPDisciplineGEP, ApportsHoraires) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TStructuresGEPEssai Gep{*Base};
    TXiRelationProfesseurGEPDisciplineGEP &R = *Base->XiRelationProfesseurGEPDisciplineGEP;
    const uint32_t p1 = Gep.Professeur(u"P1"_s), p2 = Gep.Professeur(u"P2"_s);
    const uint32_t lettres = Gep.Discipline(u"L0201"_s), maths = Gep.Discipline(u"L1300"_s),
                   svt = Gep.Discipline(u"L1500"_s);
    const auto lier = [&](uint32_t AProf, uint32_t ADiscipline, double AHeures) {
        // Durations are fractions of a day, so 15 hours are stored as 15 / 24 = 0.625.
        return R.Creer(
            TypeRelationProfesseurGEPDisciplineGEP{AProf, ADiscipline, TypeDuree{AHeures / 24}});
    };
    // Created as 2, 15 then 3 hours, so that the expected order 15, 3, 2 differs from the order of
    // creation.
    const uint32_t peu = lier(p1, lettres, 2), beaucoup = lier(p1, maths, 15),
                   moyen = lier(p1, svt, 3);
    const uint32_t autre = lier(p2, maths, 18);
    EXPECT_THROW(lier(p1, maths, 1), EExceptionCreationImpossible);
    EXPECT_THROW(lier(p1, 999, 1), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroRelation(p1, svt), moyen);
    EXPECT_EQ(R.NumeroRelation(p2, svt), 0u);
    EXPECT_EQ(R.RelationsDeProfesseur(p1), (TCardinalDynArray{beaucoup, moyen, peu}));
    // Here the 15 hours come before the 18: the decreasing order holds for a teacher's rows, not
    // for a discipline's.
    EXPECT_EQ(R.RelationsDeDiscipline(maths), (TCardinalDynArray{beaucoup, autre}));
    EXPECT_EQ(R.ProfesseursDeDiscipline(maths), (TCardinalDynArray{p1, p2}));
}
