/*
 * Checks the courses that get in the way of a council session: one row per session and course,
 * listed by priority and then by course. Rows are created out of order on purpose, then found
 * again from the session, from the course or from both. The priority labels are checked last.
 */
#include "school/conseils/CoursGenantSession.h"

#include "school/conseils/ConseilsEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/conseils/PrioriteCoursGenant.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CoursGenantsSession, OrdreEtRecherche) {
    TConseilsEssai E;
    TXiCoursGenantSession &Genants = *E.Base->XiCoursGenantSession;
    const uint32_t s1 = E.Session(u"S1"_s), s2 = E.Session(u"S2"_s);
    // Nine courses, numbered in creation order: cours[k] < cours[k + 1].
    TCardinalDynArray cours{0};
    for (int k = 1; k <= 9; ++k) cours.append(E.Cours());
    const auto genant = [&](uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant AP) {
        return Genants.Creer(TypeCoursGenantSession{0, ASession, ACours, AP});
    };
    const uint32_t c5 = genant(s1, cours[5], pcgAnnule);
    // Course 9 is entered before course 2 with the same priority, yet the session lists c2 first:
    // ties follow the course number, not creation.
    const uint32_t c9 = genant(s1, cours[9], pcgObligatoire);
    const uint32_t c2 = genant(s1, cours[2], pcgObligatoire);
    const uint32_t c3 = genant(s1, cours[3], pcgNonObligatoire);
    const uint32_t c5bis = genant(s2, cours[5], pcgObligatoire);
    // A different priority does not make a new key.
    EXPECT_THROW(genant(s1, cours[5], pcgObligatoire), EExceptionCreationImpossible);
    EXPECT_THROW(genant(s1, 999, pcgObligatoire), EExceptionReferencementInvalide);

    EXPECT_EQ(Genants.CoursGenantsDeLaSession(s1), TableauCardinal({c2, c9, c3, c5}));
    EXPECT_EQ(Genants.CoursGenantsDuCours(cours[5]), TableauCardinal({c5, c5bis}));
    EXPECT_EQ(Genants.CoursGenantDe(s2, cours[5]), c5bis);
    // Same lookup as above with its two arguments swapped.
    EXPECT_EQ(Genants.CoursGenantDuCoursDansSession(cours[5], s2), c5bis);
    EXPECT_EQ(Genants.CoursGenantDe(s2, cours[9]), 0u);

    EXPECT_EQ(LibellePrioriteCoursGenant(pcgObligatoire), u"Prioritaire"_s);
    EXPECT_EQ(LibellePrioriteCoursGenant(pcgNonObligatoire), u"Non Prioritaire"_s);
    EXPECT_EQ(LibellePrioriteCoursGenant(pcgAnnule), u"Annulé"_s);
    EXPECT_EQ(LibellePrioriteCoursGenant(TypePrioriteCoursGenant(3)), QString());
}
