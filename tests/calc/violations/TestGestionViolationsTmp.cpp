#include "calc/violations/ViolationsEssai.h"

#include "calc/FauxServicesCours.h"
#include "calc/analyse/CoursVolatils.h"
#include "calc/violations/GestionViolationsTmp.h"

// A simulated pose fills the private tables only; two simulations apart give the same rows;
// the walk of a course's violations stops at the first true.
TEST_F(TViolationsEssai, SimulationSurTablesLocales) {
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    TGestionViolationsTmp tmp(*Base);
    ASSERT_NE(tmp.TableViolation(), Base->XiViolation);
    EXPECT_EQ(tmp.TableViolation()->NombreArticles(), 0);
    TXiViolation *avant = tmp.TableViolation();
    tmp.InitialiserXis();
    EXPECT_EQ(tmp.TableViolation(), avant);
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        TValeursPlacesAssouplies v(*Base);
        JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
            TypeDateEffet(), Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
            nullptr, {}, v, cModeManuel);
        tmp.SimulerCoursPose(Evalue, Semaines(1, 4), 42, TypeGenrePeriode::SemaineAB, v);
        EXPECT_EQ(tmp.TableViolation()->NombreArticles(), 1);
        EXPECT_EQ(tmp.TableRelationViolationCours()->NombreArticles(), 3);
        int appels = 0;
        tmp.ParcourirRelationsViolationsCours(
            Base->XiCours->GetExistant(Cousins[0]),
            [&](const TypeViolation &, bool AEsclave, TypeDomaine, TGestionViolations &, void *) {
                EXPECT_FALSE(AEsclave);
                ++appels;
                return true;
            },
            Semaines(1, 4), {}, nullptr);
        EXPECT_EQ(appels, 1);
        tmp.ViderXis();
    }
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
    EXPECT_EQ(Service->Ecritures, 0);
    // Destroying a violation with its relations leaves none of them, and raises nothing.
    TValeursPlacesAssouplies v(*Base);
    JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
        TypeDateEffet(), Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr, nullptr,
        {}, v, cModeManuel);
    tmp.SimulerCoursPose(Evalue, Semaines(1, 4), 42, TypeGenrePeriode::SemaineAB, v);
    tmp.DetruireViolation(tmp.TableViolation()->TousLesNumeros()[0], nullptr, true);
    EXPECT_EQ(tmp.TableViolation()->NombreArticles(), 0);
    EXPECT_EQ(tmp.TableRelationViolationCours()->NombreArticles(), 0);
    FermerContraintesCoursDeBase(*Base);
}

// A transaction records the manager's state at its start; without a manager, the defaults.
TEST_F(TViolationsEssai, InfosDeRetourArriere) {
    Gestion->SetRetenirViolationsPotentielles(true);
    const TInfosRollbackGestionViolations avec(*Base);
    EXPECT_TRUE(avec.OldRetenirViolationsPotentielles());
    EXPECT_EQ(avec.OldEnCoursMajDJ(), 0);
    Base->DeEnregistrerObjet(TGestionViolationsBase::ClassType(), true);
    Gestion = nullptr;
    const TInfosRollbackGestionViolations sans(*Base);
    EXPECT_FALSE(sans.OldRetenirViolationsPotentielles());
    EXPECT_EQ(sans.OldEnCoursMajDJ(), 0);
    EXPECT_TRUE(sans.OldCoursDejaRevusSiRepasTouche().empty());
    EXPECT_FALSE(sans.OldAvecViolationsForcees());
}

// A temporary course (its identifier counted down from the top, its number a table slot) is
// simulated like any other: its relation names it by its number.
TEST_F(TViolationsEssai, SimulationDUnCoursTemporaire) {
    const TPtr<TFauxServicesCours> services = TFauxServicesCours::Installer(*Base);
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    uint32_t temporaire = 0;
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(Evalue);
        temporaire = CreerCoursLocalTemporaire(*Base, c);
        Lier(temporaire, GProf, Professeur);
    });
    ASSERT_NE(Base->XiCours->GetExistant(temporaire).Ident, temporaire);
    TGestionViolationsTmp tmp(*Base);
    TValeursPlacesAssouplies v(*Base);
    JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
        TypeDateEffet(), temporaire, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
        nullptr, {}, v, cModeManuel);
    tmp.SimulerCoursPose(temporaire, Semaines(1, 4), 42, TypeGenrePeriode::SemaineAB, v);
    EXPECT_EQ(tmp.TableViolation()->NombreArticles(), 1);
    EXPECT_FALSE(tmp.TableRelationViolationCours()->RelationsDeCours(temporaire).isEmpty());
    FermerContraintesCoursDeBase(*Base);
}
