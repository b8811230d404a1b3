#include "calc/violations/ViolationsEssai.h"

#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

using namespace Qt::StringLiterals;

// Placing a third course on the day records one violation of the teacher with one
// relation per course that holds a day; taking it off again removes both.
TEST_F(TViolationsEssai, PoseEtDeposeDUneViolation) {
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    const TypeViolation v = Violation();
    EXPECT_EQ(v.FIdentite.FDiagnostic, DiagMaximumHoraireRessourceJourneeAB);
    EXPECT_EQ(v.FIdentite.FGenreRessource, GProf);
    EXPECT_EQ(v.FIdentite.FNumeroRessource, Professeur);
    // The weeks of the representative cycles.
    EXPECT_EQ(v.FDomaineViole, Semaines(1, 2));
    std::set<uint32_t> attendus(Cousins.begin(), Cousins.end());
    attendus.insert(Evalue);
    EXPECT_EQ(CoursEnRelation(), attendus);
    EXPECT_EQ(NbRelations(), int32_t(attendus.size()));
    EXPECT_EQ(v.FNbComplicesCycles[1], int32_t(attendus.size()));
    Deposer(Evalue);
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
}
