#include "calc/EcoleCalculEssai.h"

#include "calc/analyse/SelectionDomaine.h"
#include "core/dates/Calendrier.h"
#include "school/calendrier/PeriodeCalendrier.h"

#include <gtest/gtest.h>

struct TSelectionDomaineEssai : TEcoleCalculEssai {
    uint32_t AnneeEntiere = 0, P1 = 0, P2 = 0, P3 = 0;

    void SetUp() override {
        SemainesAB(10);
        // Ten weeks from Monday 3 September 2018.
        const TDateTime debut = TMethodesCalendrier::EncoderDate(2018, 9, 3);
        Annee(debut, debut + 69);
        // The base's own whole-year period when it has one.
        AnneeEntiere = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
        Construire([&] {
            if (!AnneeEntiere) AnneeEntiere = Periode(Semaines(1, 10));
            P1 = Periode(Semaines(1, 3));
            P2 = Periode(Semaines(4, 6));
            P3 = Periode(Semaines(7, 10));
        });
        Base->XiPeriodeCalendrier->SetNumeroPeriodePredefinie(AnneeEntiere);
    }
    void Cloturer(uint32_t APeriode) {
        Construire([&] {
            TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->GetExistant(APeriode);
            p.EstCloturee = true;
            Base->XiPeriodeCalendrier->Modifier(APeriode, p);
        });
    }
};

// The whole year goes alone, an empty selection becomes it, a deleted period is dropped.
TEST_F(TSelectionDomaineEssai, ValidationDesPeriodes) {
    TSelectionDomaine &s = TSelectionDomaine::DeBase(*Base);
    struct Cas {
        TCardinalDynArray Donnees;
        TCardinalDynArray Attendues;
    };
    const Cas cas[] = {
        {{AnneeEntiere, P1}, {AnneeEntiere}},
        {{}, {AnneeEntiere}},
        {{P1, P2}, {P1, P2}},
        {{P2, 999}, {P2}},
    };
    for (const Cas &c : cas) {
        s.SetPeriodes(c.Donnees);
        EXPECT_EQ(s.GetPeriodes(), c.Attendues);
    }
    EXPECT_EQ(&TSelectionDomaine::DeBase(*Base), &s);
}

// The effective periods leave the closed ones out; the whole year stays itself when none is
// closed; effective weeks covering the year are every cycle.
TEST_F(TSelectionDomaineEssai, PeriodesEffectives) {
    TSelectionDomaine &s = TSelectionDomaine::DeBase(*Base);
    s.SetPeriodes({AnneeEntiere});
    EXPECT_EQ(s.PeriodesEffectives(), TCardinalDynArray{AnneeEntiere});
    EXPECT_EQ(s.DomaineEffectif(), DomainePlein);
    Cloturer(P2);
    EXPECT_EQ(s.PeriodesEffectives(), (TCardinalDynArray{P1, P3}));
    EXPECT_EQ(s.DomaineEffectif(), Semaines(1, 3) + Semaines(7, 10));
    s.SetPeriodes({P1, P2});
    EXPECT_EQ(s.PeriodesEffectives(), TCardinalDynArray{P1});
    EXPECT_EQ(s.PeriodesCloturees(), TCardinalDynArray{P2});
    EXPECT_TRUE(s.ContientPeriodeCloturee());
}

// Mode 0 gives the lowest stored week, setting the domain it already gives stores nothing,
// a 0.0 date leaves its bound; the comb's slots come from the width, none without hours.
TEST_F(TSelectionDomaineEssai, DomaineEtDates) {
    TSelectionDomaine &s = TSelectionDomaine::DeBase(*Base);
    s.ModeSelection = 0;
    EXPECT_TRUE(s.Domaine().EstVide());
    s.ModeSelection = 1;
    TypeDomaine d;
    d.AjouterCycle(5);
    d.AjouterCycle(9);
    s.SetDomaine(d);
    s.ModeSelection = 0;
    TypeDomaine cinq;
    cinq.AjouterCycle(5);
    EXPECT_EQ(s.Domaine(), cinq);
    s.SetDomaine(cinq);
    EXPECT_EQ(s.DomaineSelonMode(1), d);
    EXPECT_EQ(s.ModeSelection, 0);
    s.SetDates(100.0, 200.0);
    s.SetDates(0.0, 250.0);
    EXPECT_EQ(s.GetDateDebut(), 100.0);
    EXPECT_EQ(s.GetDateFin(), 250.0);
    const TypeGeometriePeigne g = GeometriePeigne(10, 2, 190);
    EXPECT_EQ(std::pair(g.PixelsParPlace, g.PixelsParHeure), std::pair(9, 18));
    EXPECT_FALSE(GeometriePeigne(0, 2, 190).Valide);
    EXPECT_FALSE(GeometriePeigne(10, 0, 190).Valide);
}
