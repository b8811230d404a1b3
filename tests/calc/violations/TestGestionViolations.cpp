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

// With the management off no update writes anything; with it on, the rows are written inside
// the caller's transaction and a rollback takes them away with the placement.
TEST_F(TViolationsEssai, InactiveEtRetourArriere) {
    Base->ParametresCalculateur->SetViolationsActives(false);
    Poser(Evalue, 42, Aucune());
    Deposer(Evalue);
    EXPECT_EQ(Service->Ecritures, 0);
    EXPECT_EQ(NbViolations(), 0);

    Base->ParametresCalculateur->SetViolationsActives(true);
    const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
    TypeCours c = Base->XiCours->GetExistant(Evalue);
    c.Place = 42;
    c.Etat = Pose;
    c.DomaineCours = c.DomainePotentiel;
    Base->XiCours->Modifier(Evalue, c);
    TValeursPlacesAssouplies v(*Base);
    Gestion->MajViolationsCoursNumero(Evalue, c.DomaineCours, v, Aucune(), cModeManuel, false);
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);
    tr->Rollback();
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
}

// A move within the day keeps one violation; the check after poses, moves and removals finds
// nothing, also with a rebuild, which leaves the same rows; a row damaged by hand is reported
// by its number.
TEST_F(TViolationsEssai, CoherenceApresPosesEtDeposes) {
    Poser(Evalue, 42, Aucune());
    Poser(Evalue, 43, 42);
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);
    Deposer(Evalue);
    Poser(Evalue, 42, Aucune());
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(false, false))
        << Gestion->Incoherences().join(u'\n').toStdString();
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(true, false))
        << Gestion->Incoherences().join(u'\n').toStdString();
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);

    const uint32_t n = Base->XiViolation->TousLesNumeros()[0];
    Construire([&] {
        TypeViolation v = Base->XiViolation->GetExistant(n);
        v.FIdentite.FPlage = pvInvalide;
        Base->XiViolation->Modifier(n, v);
    });
    EXPECT_FALSE(Gestion->VerifierCoherenceXis(false, false));
    EXPECT_TRUE(Gestion->Incoherences().contains(
        QString::asprintf("!!! %u : violation plagée pvInvalide", n)))
        << Gestion->Incoherences().join(u'\n').toStdString();
}

// A refused relation leaves its course uncounted, the others recorded; the refusal, swallowed
// for the caller, is what the check reports.
TEST_F(TViolationsEssai, RefusDuServiceSignale) {
    Service->Refuser = QStringLiteral("CreerRelationCoursSurModele");
    Poser(Evalue, 42, Aucune());
    EXPECT_GT(Gestion->EchecsEcriture(), 0);
    EXPECT_EQ(NbRelations(), 0);
    Service->Refuser.clear();
    EXPECT_FALSE(Gestion->VerifierCoherenceXis(false, false));
    EXPECT_TRUE(Gestion->Incoherences().join(u'\n').contains(
        QStringLiteral("écritures refusées par le service de violations")));
}

// After a split every relation of the origin names the copy; after a compaction the fused
// course has none left and its relation to the same violation is merged into the target's.
TEST_F(TViolationsEssai, FractionnementEtCompactage) {
    Poser(Evalue, 42, Aucune());
    uint32_t copie = 0;
    Construire([&] {
        copie = CoursPlace(1, 42, Semaines(1, 4));
        Lier(copie, GProf, Professeur);
        Hebdomadaire(copie);
    });
    Construire([&] {
        Gestion->MajSurFractionnementCours(copie, Evalue, Semaines(1, 4), Assouplissements.get(),
                                           cModeManuel);
    });
    EXPECT_TRUE(Base->XiRelationViolationCours->RelationsDeCours(Evalue).isEmpty());
    ASSERT_EQ(Base->XiRelationViolationCours->RelationsDeCours(copie).size(), 1);
    const uint32_t relation = Base->XiRelationViolationCours->RelationsDeCours(copie)[0];
    EXPECT_EQ(Base->XiRelationViolationCours->GetExistant(relation).FNumeroCoursPere, copie);

    Construire([&] { Gestion->MajSurCompactageCoursNumero(Cousins[0], copie); });
    EXPECT_TRUE(Base->XiRelationViolationCours->RelationsDeCours(copie).isEmpty());
    EXPECT_EQ(Base->XiRelationViolationCours->RelationsDeCours(Cousins[0]).size(), 1);
    EXPECT_EQ(NbRelations(), 2);
}
