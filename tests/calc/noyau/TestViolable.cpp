#include "calc/noyau/Violable.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/EcoleCalculEssai.h"
#include "calc/noyau/ValeursAInterdireEssai.h"
#include "school/parametres/ParametresGrille.h"

namespace {
struct TViolableEssai : TEcoleCalculEssai {
    uint32_t P = 0, PlacesParCycle = 0, Jours = 0;
    void SetUp() override {
        P = Base->ParametresGrille->GetPlacesParJour();
        PlacesParCycle = Base->ParametresGrille->GetPlacesParCycle();
        Jours = Base->ParametresGrille->GetJoursOuvresParCycle();
        // The place arithmetic below relies on this minimum: with four places or more a day, P + 1
        // falls in day 1 and 2 * P + 2 in day 2.
        ASSERT_GE(P, 4u);
        ASSERT_GE(Jours, 2u);
    }
};
} // namespace

TEST_F(TViolableEssai, PreparerPuisRequete) {
    TViolable v(*Base, DiagDemiJourneeTravaillee, {});
    EXPECT_EQ(v.DiagnosticPourViolation(), DiagDemiJourneeTravaillee);
    EXPECT_EQ(v.ValeursIntermediairesResponsable, nullptr);
    TypeInfoGrilleCalcul grille;
    TContexteContraintes contexte(grille);
    contexte.RessourceAEvaluer = {TypeGenreRessource::Salle, 12};
    TValeursAInterdireEssai vp(P, Jours);
    vp.Contexte = &contexte;
    // A leftover start that preparation has to reset: 9 must read 0 afterwards.
    v.PreViolation.FDebutComplicite = 9;
    v.PreparerViolation(vp, Semaines(2, 3));
    // A reference, not a copy, so the last check compares pv with what v holds at that moment.
    const TypeIdentiteViolation &id = v.PreViolation.FIdentite;
    EXPECT_EQ(id.FDiagnostic, DiagDemiJourneeTravaillee);
    EXPECT_EQ(id.FGenreRessource, TypeGenreRessource::Salle);
    EXPECT_EQ(id.FNumeroRessource, 12u);
    EXPECT_EQ(id.FPremierJour, 0);
    EXPECT_EQ(id.FDernierJour, 20);
    EXPECT_EQ(id.FPlage, pvInvalide);
    EXPECT_EQ(v.PreViolation.FDomaine, Semaines(2, 3));
    EXPECT_EQ(v.PreViolation.FDebutDP, 0u);
    EXPECT_EQ(v.PreViolation.FDureeDP, PlacesParCycle);
    EXPECT_EQ(v.PreViolation.FDebutComplicite, 0u);
    EXPECT_TRUE(v.DeltaSeuilViolation.FRespecte);
    EXPECT_EQ(vp.Violable, &v);

    TypePreViolation pv;
    TypeDeltaSeuilViolation delta;
    int32_t increment = 5;
    // Set by hand after preparation, so the 3 found in delta comes from this field. The increment
    // starts at 5 to show that the request overwrites it with 0.
    v.DeltaSeuilViolation.FPlacesSupp = 3;
    v.SurRequeteViolation(pv, delta, increment);
    EXPECT_EQ(increment, 0);
    EXPECT_EQ(delta.FPlacesSupp, 3);
    EXPECT_TRUE(IdentitesViolationEgales(pv.FIdentite, id));
}

TEST_F(TViolableEssai, PlagerViolation) {
    struct Cas {
        const char *nom;
        uint32_t finMatin, debutSoir;
        uint32_t debutDP, dureeDP; // PlacesParCycle written as 9999
    };
    const Cas cas[] = {
        {"sans coupure", 4294967295u, 2, 9999, 0},
        {"entre matin et soir", 1, 3, 1, 2}, // from the day start, set below
        {"matin et soir joints", 2, 2, 9999, 0},
        {"demi-pension inactive", 3, 1, 9999, 0},
    };
    Base->ParametresGrille->SetActivationDemiPension(false);
    for (const Cas &c : cas) {
        TViolable v(*Base, DiagDemiJourneeTravaillee, {});
        // Both ends are included: P + 1 to 2 * P + 2 makes P + 2 places. The gap runs from
        // finMatin up to debutSoir, excluded, in the first day: 1 and 3 give start P + 1 and
        // length 2. When debutSoir is not the greater, the start is PlacesParCycle and the length
        // 0.
        v.PlagerViolation(P + 1, 2 * P + 2, pvMatin, c.finMatin, c.debutSoir);
        const TypePreViolation &pv = v.PreViolation;
        EXPECT_EQ(pv.FDebutComplicite, P + 1) << c.nom;
        EXPECT_EQ(pv.FDureeComplicite, P + 2) << c.nom;
        EXPECT_EQ(pv.FIdentite.FPremierJour, 1) << c.nom;
        EXPECT_EQ(pv.FIdentite.FDernierJour, 2) << c.nom;
        EXPECT_EQ(pv.FIdentite.FPlage, pvMatin) << c.nom;
        EXPECT_EQ(pv.FDebutDP, c.debutDP == 9999 ? PlacesParCycle : P + c.debutDP) << c.nom;
        EXPECT_EQ(pv.FDureeDP, c.dureeDP) << c.nom;
    }
    TViolable v(*Base, DiagDemiJourneeTravaillee, {});
    v.PlagerViolationCycle();
    EXPECT_EQ(v.PreViolation.FDebutComplicite, 0u);
    EXPECT_EQ(v.PreViolation.FDureeComplicite, PlacesParCycle);
    EXPECT_EQ(v.PreViolation.FIdentite.FDernierJour, Jours - 1);
    EXPECT_EQ(v.PreViolation.FIdentite.FPlage, pvCycle);
    EXPECT_EQ(v.PreViolation.FDebutDP, PlacesParCycle);
}
