/*
 * Tests the diagnosis of one place in the timetable: symptoms gathered week by week, the courses
 * in the way, and the kinships between an evaluated resource and its cousins. Two small subclasses
 * supply the virtual methods, so the base classes run with a simple rule for categories and a
 * resource that no cousin covers. The last tests cover the grids that keep identifiers, weeks or
 * one value per cell, mainly their order, their merging and their behaviour outside the bounds.
 */
#include "calc/analyse/DiagnosticPlace.h"

#include <gtest/gtest.h>

namespace {

using S = TypeSymptome;

// A place is possible with wishes only; every symptom counts in category 1.
class TDiagnosticEssai : public TDiagnosticPlace {
public:
    using TDiagnosticPlace::TDiagnosticPlace;
    // Zero stands for no symptom, so a week without any falls in a category that can be forced.
    uint8_t CategoriserSymptomes(const TypeSymptomes &ASymptomes) const override {
        return ASymptomes.EstVide() ? 0 : 1;
    }
    bool CategorieNonForcable(uint8_t ACategorie) const override { return ACategorie > 0; }
};

class TRessourceEssai : public TRessourceEvaluee {
public:
    // The accepted kinds are given at construction, but the same method can add more later, as the
    // kinship test does.
    explicit TRessourceEssai(TypeDependancesCousinages AAcceptees) {
        AjouterDependancesCousinages(AAcceptees);
    }
    TypeCategorieCousinage GetCategorie() const override { return cParOccurrences; }
    bool CouvertePar(const TRessourceCousine *) const override { return false; }
};

// Builds a set of weeks from cycle numbers; an empty list gives an empty domain.
TypeDomaine D(std::initializer_list<uint32_t> ACycles) {
    TypeDomaine d;
    for (uint32_t c : ACycles) d.AjouterCycle(c);
    return d;
}

// Weeks 1 and 2 are diagnosed. A wish on week 1 leaves the place possible, then an occupation on
// week 2 alone is enough to refuse it.
TEST(DiagnosticPlace, SeulsLesVoeuxLaissentLaPlacePossible) {
    TDiagnosticEssai d(D({1, 2}), false);
    EXPECT_TRUE(d.PlacePossible());
    d.Ajouter(TypeElementDiagnostic::CreatePourCours(S::DiagVoeuCours, D({1})));
    EXPECT_TRUE(d.PlacePossible());
    d.Ajouter(TypeElementDiagnostic::CreatePourCours(S::DiagOccupe, D({2})));
    EXPECT_FALSE(d.PlacePossible());
    EXPECT_EQ(d.Dump(), QStringLiteral("[DiagVoeuCours, DiagOccupe]"));
    // Symptoms are filtered by week: the wish holds for week 1 only, so week 2 shows just the
    // occupation.
    EXPECT_TRUE(d.TousSymptomes(2) == (TypeSymptomes{S::DiagOccupe}));
    EXPECT_TRUE(d.TousSymptomes(64).EstVide());
    EXPECT_EQ(d.DomaineDesSymptomes({S::DiagOccupe, S::DiagVoeuCours}), D({1, 2}));
    // Week 3 carries no symptom, and the empty set gives category 0.
    EXPECT_EQ(d.CategoriserSymptomesSemaine(3), 0);
    // Clear comes back to the initial weeks, without elements.
    d.SetDomaineDiag(TypeDomaine());
    // With no weeks left to diagnose, the diagnosis counts as complete.
    EXPECT_TRUE(d.Complet());
    d.Clear();
    EXPECT_FALSE(d.Complet());
    EXPECT_TRUE(d.TousElements().empty());
    EXPECT_TRUE(d.PlacePossible());
}

// An obstacle is kept only with the index of an existing element and at least one week; other
// calls are ignored without an error.
TEST(DiagnosticPlace, LesGenantsSurUnIndiceEtUnDomaineValides) {
    TDiagnosticEssai d(D({1}), false);
    const int32_t i = d.Ajouter(TypeElementDiagnostic::CreatePourCours(S::DiagOccupe, D({1})));
    d.AjouterGenant(-1, 7, D({1}), 1);
    d.AjouterGenant(i, 7, TypeDomaine(), 1);
    // The single element has index i, so i + 1 is just past the end.
    d.AjouterGenant(i + 1, 7, D({1}), 1);
    EXPECT_EQ(d.TousElements()[0].NombreGenants, 0);
    d.AjouterGenant(i, 7, D({1}), 2);
    d.AjouterGenant(i, 8, D({1}), 3);
    const TypeElementDiagnostic e = d.TousElements()[0];
    EXPECT_EQ(e.NombreGenants, 2);
    // The number passed, 99, is a fallback for elements that name no course in the way; here 7 and
    // 8 were added, so two entries come back and no third.
    const TypeNumerosEtDomainesCycle g = e.GetGenants(99);
    ASSERT_EQ(g.size(), 2);
    // The last added first.
    EXPECT_EQ(g[0].Numero, 8u);
    // The entry added first comes last and keeps the occurrences given with it, 2.
    EXPECT_EQ(g[1].NbOccurrences, 2);
}

TEST(DiagnosticPlace, HorsGrilleSurLesSemainesADiagnostiquer) {
    TDiagnosticEssai d(D({1, 2}), false);
    // Week 3 is not among weeks 1 and 2, so no element is created at all, not even an empty one.
    d.SetSymptomeHorsGrille(D({3}));
    EXPECT_TRUE(d.TousElements().empty());
    d.SetSymptomeHorsGrille(D({2, 3}));
    ASSERT_EQ(d.TousElements().size(), 1u);
    EXPECT_EQ(d.TousElements()[0].Symptome, S::DiagHorsGrille);
    // Weeks 2 and 3 are cut down to those being diagnosed, which leaves week 2.
    EXPECT_EQ(d.TousElements()[0].Domaine, D({2}));
}

// Two conditions decide whether a kinship is declared: its kind must be accepted by the resource,
// and a fixed one must also have weeks on the same day.
TEST(DiagnosticPlace, LesCousinages) {
    TRessourceEssai r({cHorsDomaine});
    TCousinage sansJour;
    sansJour.RessourceEvaluee = &r;
    EXPECT_TRUE(r.DeclarerCousinage(&sansJour, cHorsDomaine));
    EXPECT_FALSE(r.DeclarerCousinage(&sansJour, cFixe));
    r.AjouterDependancesCousinages({cFixe});
    // The kind is accepted by now, but the same-day weeks are still empty, so the kinship is
    // refused until week 4 is set.
    EXPECT_FALSE(r.DeclarerCousinage(&sansJour, cFixe));
    sansJour.DomaineCousinageMemeJour = D({4});
    EXPECT_TRUE(r.DeclarerCousinage(&sansJour, cFixe));
    EXPECT_EQ(r.GetCousinages(cHorsDomaine).size(), 1u);
    r.ClearCousinages();
    EXPECT_TRUE(r.GetCousinages(cFixe).empty());
    // Per-day weeks when there are any.
    sansJour.DomaineCousinageTousJours = D({5});
    // Without a per-day list, the weeks common to all days answer for whichever day is asked.
    EXPECT_EQ(sansJour.GetDomaineCousinage(2), D({5}));
    sansJour.DomaineCousinageParJour = {D({1}), D({2})};
    // Days count from 0, so day 1 reads the second entry of the list.
    EXPECT_EQ(sansJour.GetDomaineCousinage(1), D({2}));
    // A kinship without a cousin number names the evaluated item in the way.
    TDiagnosticEssai d(D({4}), true);
    TRessourceConseil cousine;
    sansJour.RessourceCousine = &cousine;
    const int32_t i = d.AjouterCousinageMemeJour(S::DiagConseilOccupe, sansJour);
    const TypeElementDiagnostic e = d.TousElements()[size_t(i)];
    EXPECT_EQ(e.Ressource, &r);
    EXPECT_EQ(e.RessourceCousine, &cousine);
    // The kinship has no course number, so the number passed to GetGenants, 42, takes its place,
    // with the same-day weeks.
    ASSERT_EQ(e.GetGenants(42).size(), 1);
    EXPECT_EQ(e.GetGenants(42)[0].Numero, 42u);
    EXPECT_EQ(e.GetGenants(42)[0].Domaine, D({4}));
    // Without cousin resources, the element keeps none.
    TDiagnosticEssai sans(D({4}), false);
    const int32_t j = sans.AjouterCousinageMemeJour(S::DiagConseilOccupe, sansJour);
    EXPECT_EQ(sans.TousElements()[size_t(j)].RessourceCousine, nullptr);
}

// Coverage compares kind and number, not addresses: a and b are separate objects that both
// describe teacher 3.
TEST(DiagnosticPlace, LaRessourceConseilCouverteParLaMemeRessource) {
    TRessourceConseil a, b, c;
    a.Initialiser(ProfesseurEx, 3);
    b.Initialiser(ProfesseurEx, 3);
    c.Initialiser(ProfesseurEx, 4);
    TRessourceEvalueeConseil r;
    r.Initialiser(a, true);
    EXPECT_TRUE(r.CouvertePar(&b));
    EXPECT_FALSE(r.CouvertePar(&c));
    EXPECT_FALSE(r.CouvertePar(nullptr));
    EXPECT_EQ(r.GetCategorie(), cParSuperposition);
    TCousinageConseil k;
    k.Initialiser(nullptr, &r, &b, 0, 2, {1, 3}, D({6}), true, false);
    // The one domain passed to Initialiser fills both the weeks for all days and those for the
    // same day.
    EXPECT_EQ(k.DomaineCousinageTousJours, D({6}));
    EXPECT_EQ(k.DomaineCousinageMemeJour, D({6}));
    EXPECT_EQ(k.RessourceEvalueeConseil(), &r);
}

// Identifiers arrive as 5, 2, 9, 5 and are read back as 2, 5, 9. The second 5 joins weeks 1 and 4
// in the entry already there, and the call returns the merged weeks.
TEST(DomaineParIdParPlace, DesIdentifiantsTriesSansDoublon) {
    TDomaineParIdParPlace p({2, 3});
    // The last cell of a 2 by 3 grid, since both coordinates count from 0.
    const TypeCoordGrille ici{1, 2};
    EXPECT_EQ(p.AjouterDomaine(ici, 5, D({1})), D({1}));
    p.AjouterDomaine(ici, 2, D({2}));
    p.AjouterDomaine(ici, 9, D({3}));
    EXPECT_EQ(p.AjouterDomaine(ici, 5, D({4})), D({1, 4}));
    const TypeNumerosEtDomainesCycle l = p.GetNumerosEtDomaines(ici);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].Numero, 2u);
    EXPECT_EQ(l[1].Numero, 5u);
    EXPECT_EQ(l[1].Domaine, D({1, 4}));
    EXPECT_EQ(l[2].Numero, 9u);
    // An identifier that was never added reads as no weeks.
    EXPECT_TRUE(p.GetDomaine(ici, 7).EstVide());
    EXPECT_EQ(p.GetDomaine(ici, 9), D({3}));
    EXPECT_EQ(p.NombreInfos(ici), 3);
    // Outside the grid: nothing kept.
    const TypeCoordGrille dehors{2, 0};
    // The first coordinate must be 0 or 1. The call still returns the weeks it was given, so its
    // result does not tell whether they were stored.
    EXPECT_EQ(p.AjouterDomaine(dehors, 1, D({1})), D({1}));
    EXPECT_EQ(p.GetInfo(dehors), nullptr);
    EXPECT_TRUE(p.GetNumerosEtDomaines(dehors).isEmpty());
}

TEST(DomaineParIdParPlace, UneValeurParCase) {
    TInfosParPlace infos({2, 2});
    infos.AjouterReferenceSurDomaine({0, 1}, 4, nullptr, D({1}));
    infos.AjouterReferenceSurDomaine({0, 1}, 3, nullptr, D({1}));
    ASSERT_NE(infos.GetInfo({0, 1}), nullptr);
    // The reference added second is the one at the head; the count of 2 shows that the other is
    // kept too, even on the same weeks.
    EXPECT_EQ(infos.GetInfo({0, 1})->Reference, 3u);
    EXPECT_EQ(infos.NombreInfos({0, 1}), 2);
    TypeTrucParPlace<int32_t> v;
    v.Init({2, 2});
    v.Ecrire({1, 1}, 7);
    // Writing outside a 2 by 2 grid is ignored, and reading there gives the same 0 as a cell never
    // written.
    v.Ecrire({2, 1}, 9);
    EXPECT_EQ(v.Lire({1, 1}), 7);
    EXPECT_EQ(v.Lire({2, 1}), 0);
    EXPECT_EQ(v.Lire({0, 0}), 0);
}

} // namespace
