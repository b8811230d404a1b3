#include "calc/violations/ViolationsEssai.h"

#include "calc/contraintes/ViolationPotentielle.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

// A week of the violation remains without a course only when at least three accomplices
// hold it and the maximum would still be passed: three courses for two places a day keep
// nothing, four keep the violated weeks for each, and the breach outlives the removal of one.
TEST_F(TViolationsEssai, DomainesViolesSiCoursAbsent) {
    for (const bool quatre : {false, true}) {
        SCOPED_TRACE(quatre);
        if (quatre)
            Construire([&] {
                Cousins.push_back(CoursPlace(1, 43, Semaines(1, 4)));
                Lier(Cousins.back(), GProf, Professeur);
                Hebdomadaire(Cousins.back());
            });
        Poser(Evalue, 42, Aucune());
        ASSERT_EQ(NbViolations(), 1);
        for (uint32_t n : Base->XiRelationViolationCours->TousLesNumeros())
            EXPECT_EQ(Base->XiRelationViolationCours->GetExistant(n).FDomaineVioleSiCoursAbsent,
                      quatre ? Semaines(1, 2) : TypeDomaine());
        Deposer(Evalue);
        EXPECT_EQ(NbViolations(), quatre ? 1 : 0);
        EXPECT_EQ(NbRelations(), quatre ? 3 : 0);
    }
}

// A transient breach is never stored, nor one whose weeks miss the course's fortnight.
TEST_F(TViolationsEssai, ViolationsNonEnregistrees) {
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(Evalue);
        c.Periode = TypeGenrePeriode::SemaineA;
        c.Place = 42;
        c.Etat = Pose;
        c.DomaineCours = c.DomainePotentiel;
        Base->XiCours->Modifier(Evalue, c);
    });
    struct Cas {
        TypePlageViolation Plage;
        TypeDomaine Semaines;
    };
    for (const Cas &cas : {Cas{pvTransitoire, Semaines(1, 2)}, Cas{pvJournee, Semaines(2, 2)}}) {
        TypePreViolation pre;
        pre.FIdentite = {GProf, Professeur, 4, 4, cas.Plage, DiagMaximumHoraireRessourceJourneeAB,
                         0};
        pre.FDomaine = cas.Semaines;
        pre.FDebutDP = Aucune();
        pre.FDebutComplicite = 40;
        pre.FDureeComplicite = 10;
        TViolationPotentielle v(*Base, pre);
        Construire([&] {
            EXPECT_EQ(Gestion->PoserViolationPotentielle(Evalue, Semaines(1, 4), v,
                                                         Assouplissements.get()),
                      0u);
        });
        EXPECT_EQ(NbViolations(), 0);
    }
}

// A stored violation whose lunch range is no longer the breach's is deleted with its
// relations and made again.
TEST_F(TViolationsEssai, PlageDeRepasChangee) {
    Poser(Evalue, 42, Aucune());
    const uint32_t avant = Base->XiViolation->TousLesNumeros()[0];
    Construire([&] {
        TypeViolation v = Base->XiViolation->GetExistant(avant);
        v.FDebutDP = 44;
        v.FDureeDP = 2;
        Base->XiViolation->Modifier(avant, v);
    });
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    EXPECT_EQ(Violation().FDebutDP, Aucune());
    EXPECT_EQ(NbRelations(), 3);
}

// Switched off, the tables are emptied and the setting written; switched on, every
// violation is made again from the timetable.
TEST_F(TViolationsEssai, ActiverEtDesactiver) {
    Poser(Evalue, 42, Aucune());
    Construire([&] { Gestion->Activer(false); });
    EXPECT_FALSE(Base->ParametresCalculateur->GetViolationsActives());
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
    Construire([&] { Gestion->Activer(true); });
    EXPECT_TRUE(Base->ParametresCalculateur->GetViolationsActives());
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);
}

// Recorded on week 1, then on weeks 1 and 2: each week is counted again from its three
// courses, its accomplices with its amounts, not added to what week 1 held.
TEST_F(TViolationsEssai, ComplicesRecomptes) {
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(Evalue);
        c.Place = 42;
        c.Etat = Pose;
        c.DomaineCours = c.DomainePotentiel;
        Base->XiCours->Modifier(Evalue, c);
    });
    for (const TypeDomaine d : {Semaines(1, 1), Semaines(1, 4)})
        Construire([&] {
            TValeursPlacesAssouplies v(*Base);
            Gestion->MajViolationsCoursNumero(Evalue, d, v, Aucune(), cModeManuel, false);
        });
    ASSERT_EQ(NbViolations(), 1);
    const TypeViolation v = Violation();
    EXPECT_EQ(v.FDomaineViole, Semaines(1, 2));
    EXPECT_EQ(v.FNbComplicesCycles[1], 3);
    EXPECT_EQ(v.FNbComplicesCycles[2], 3);
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(true, false))
        << Gestion->Incoherences().join(u'\n').toStdString();
}
