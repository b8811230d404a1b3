#include "services/annulations/EssaiAnnulations.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/enseignements/AnnulationCours.h"

#include <gtest/gtest.h>

namespace {

struct AnnulationsParCause : TEssaiAnnulations {};

// One row per (course, cause, causing row): weeks added merge into it, weeks it holds
// already write nothing, empty weeks do nothing at all.
TEST_F(AnnulationsParCause, AjouterPourLeCours) {
    EXPECT_EQ(Regles->AjouterPourLeCours(Cours, cacManuelle, 0, TypeDomaine()), 0u);
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 0);
    const uint32_t a = Regles->AjouterPourLeCours(Cours, cacManuelle, 0, Semaines(3, 4));
    ASSERT_NE(a, 0u);
    EXPECT_EQ(Regles->AjouterPourLeCours(Cours, cacManuelle, 0, Cycles({7})), a);
    EXPECT_EQ(Domaine(a), Cycles({3, 4, 7}));
    TypeAnnulationCours r = Base->XiAnnulationCours->GetExistant(a);
    r.DateAuteur = 0;
    Base->XiAnnulationCours->Modifier(a, r);
    EXPECT_EQ(Regles->AjouterPourLeCours(Cours, cacManuelle, 0, Cycles({3})), a);
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(a).DateAuteur, 0.0);
    const uint32_t autre = Regles->AjouterPourLeCours(Cours, cacPourFairePlace, 0, Cycles({3}));
    EXPECT_NE(autre, a);
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 2);
}

// Weeks taken from the row of the triple; the row goes with its last week; no row, nothing;
// history rows are not for this operation.
TEST_F(AnnulationsParCause, EnleverPourLeCours) {
    const uint32_t a = AnnulerCours(*Base, Cours, cacManuelle, Semaines(3, 5));
    Regles->EnleverPourLeCours(Cours, cacManuelle, 0, Cycles({4}));
    EXPECT_EQ(Domaine(a), Cycles({3, 5}));
    Regles->EnleverPourLeCours(Cours, cacPourFairePlace, 0, Cycles({3}));
    EXPECT_EQ(Domaine(a), Cycles({3, 5}));
    Regles->EnleverPourLeCours(Cours, cacManuelle, 0, DomainePlein);
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(a));
    try {
        Regles->EnleverPourLeCours(Cours, cacHistorique, 0, DomainePlein);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "cause annulation cacHistorique non supprimable");
    }
}

// Every row but the history ones loses the weeks.
TEST_F(AnnulationsParCause, SupprimerToutesSurDomaine) {
    const uint32_t h = AnnulerCours(*Base, Cours, cacHistorique, Semaines(3, 5));
    const uint32_t m = AnnulerCours(*Base, Cours, cacManuelle, Semaines(3, 5));
    const uint32_t f = AnnulerCours(*Base, Cours, cacPourFairePlace, Cycles({4}));
    Regles->SupprimerToutesSurDomaine(Cycles({4}));
    EXPECT_EQ(Domaine(h), Semaines(3, 5));
    EXPECT_EQ(Domaine(m), Cycles({3, 5}));
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(f));
}

// Preventive rows: declared as rows of their own cause, then every one goes, the others kept,
// and the labels of their courses are told the weeks given back; without any, nothing.
TEST_F(AnnulationsParCause, Preventives) {
    Etiquettes->Appels.clear();
    Regles->SupprimerPreventives();
    EXPECT_TRUE(Etiquettes->Appels.isEmpty());
    const uint32_t autre = CreerCours(*Base, DomainePlein);
    const uint32_t m = AnnulerCours(*Base, Cours, cacManuelle, Cycles({4}));
    Regles->DeclarerPreventive(Cours, Cycles({4, 5}));
    Regles->DeclarerPreventive(autre, Cycles({6}));
    EXPECT_EQ(Base->XiAnnulationCours->AnnulationsDeCause(cacTemporaire).size(), 2);
    EXPECT_EQ(Base->XiAnnulationCours->DomaineAnnulation(Cours, cacTemporaire, 0), Cycles({4, 5}));
    Regles->SupprimerPreventives();
    EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDeCause(cacTemporaire).isEmpty());
    EXPECT_EQ(Domaine(m), Cycles({4}));
    for (const uint32_t c : {Cours, autre})
        EXPECT_TRUE(Etiquettes->Appels.contains(QStringLiteral("etiquette %1").arg(c))) << c;
}

} // namespace
