#include "calc/contraintes/ContrainteSuccessionImposee.h"

#include "calc/contraintes/MatieresClasseEssai.h"

#include "school/cours/JourDeCycle.h"

namespace {

struct SuccessionImposeeEssai : TMatieresClasseEssai {
    // The school's free afternoon of working day AJour.
    void ApresMidiLibre(uint32_t AJour) {
        Construire([&] {
            Base->XiJourDeCycle->Creer(
                TypeJourDeCycle{0,
                                int32_t(AJour),
                                false,
                                TypeSetDemiJournee{TypeDemiJournee::ApresMidi},
                                false,
                                {}});
        });
    }
};

} // namespace

// The course keeps the half-days (or days) next to those the cousins of the pair fill, free
// half-days skipped; a half-day between two filled ones leaves only such half-days. Days of
// ten places: Monday 0-9 (morning 0-3) to Friday 40-49.
TEST_F(SuccessionImposeeEssai, DemiJourneesAutorisees) {
    struct Cas {
        const char *Nom;
        TypeGenreSuccessionImposee Genre;
        std::vector<uint32_t> Cousins; // one place each, subject M2
        uint32_t Duree;
        int32_t ApresMidiLibre; // -1: none
        std::set<uint32_t> Interdites;
        uint32_t FinMidi = 4; // the afternoon's first place; the morning ends before 4
    };
    using E = TMatieresClasseEssai;
    const std::vector<Cas> cas{
        {"mardi matin", gsiDemiJournee, {11}, 1, -1, E::Union({E::Plage(0, 3), E::Plage(20, 49)})},
        {"mercredi apres-midi libre",
         gsiDemiJournee,
         {21},
         1,
         2,
         E::Union({E::Plage(0, 13), E::Plage(34, 49)})},
        {"sandwich", gsiDemiJournee, {1, 11}, 1, -1, E::Union({E::Plage(0, 3), E::Plage(10, 49)})},
        {"jours entiers", gsiJplus1, {21}, 1, -1, E::Union({E::Plage(0, 9), E::Plage(40, 49)})},
        // Two places: a morning alone refused keeps the starts that reach the afternoon.
        {"deux places",
         gsiDemiJournee,
         {11},
         2,
         -1,
         E::Union({E::Plage(0, 2), E::Plage(20, 28), E::Plage(30, 38), E::Plage(40, 48)})},
        // A lunch window at 4 and 5: a refused morning alone leaves it open.
        {"fenetre de midi",
         gsiDemiJournee,
         {11},
         1,
         -1,
         E::Union({E::Plage(0, 3), E::Plage(20, 49)}),
         6},
        {"fenetre de midi, deux places",
         gsiDemiJournee,
         {11},
         2,
         -1,
         E::Union({E::Plage(0, 3), E::Plage(20, 28), E::Plage(30, 38), E::Plage(40, 48)}),
         6},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Recommencer();
        Base->ParametresGrille->SetFinDemiPension(c.FinMidi);
        Regle(SuccessionImposee, 0, c.Genre);
        if (c.ApresMidiLibre >= 0) ApresMidiLibre(uint32_t(c.ApresMidiLibre));
        const uint32_t evalue = CoursDeClasse(M1, c.Duree);
        for (const uint32_t p : c.Cousins) Cousin(M2, 1, p);
        EvaluerMatieres(evalue);
        EXPECT_EQ(Interdites(Semaines(1, 4), c.Duree), c.Interdites);
        const TypeDiagnostic diag = c.Genre == gsiJplus1 ? DiagEnchainementImposeJournee
                                                         : DiagEnchainementImposeDemiJournee;
        for (const uint32_t p : c.Interdites) EXPECT_TRUE(DiagA(p, diag)) << p;
    }
}

// Only the weeks that hold a cousin of the pair are constrained; across the end of the cycle
// only a weekly cousin counts, so a fortnightly Monday cousin does not open Friday afternoon.
TEST_F(SuccessionImposeeEssai, SemainesEtFinDuCycle) {
    Regle(SuccessionImposee, 0, gsiDemiJournee);
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M2, 1, 1, Semaines(1, 2));
    EvaluerMatieres(evalue);
    EXPECT_EQ(Interdites(Semaines(1, 1), 1), Union({Plage(10, 43)}));
    EXPECT_TRUE(Interdites(Semaines(3, 3), 1).empty());

    Recommencer();
    Regle(SuccessionImposee, 0, gsiDemiJournee);
    const uint32_t evalue2 = CoursDeClasse(M1);
    Cousin(M2, 1, 1, Semaines(1, 4), TypeGenrePeriode::SemaineA);
    EvaluerMatieres(evalue2);
    EXPECT_EQ(Interdites(Semaines(1, 1), 1), Plage(10, 49));
}

// A cousin with neither subject of the pair constrains nothing; a pair rule without a kind of
// succession makes no constraint at all.
TEST_F(SuccessionImposeeEssai, SansCousinDeLaPaire) {
    Regle(SuccessionImposee, 0, gsiJplus1);
    const uint32_t evalue = CoursDeClasse(M1);
    uint32_t autre = 0;
    Construire([&] { autre = Matiere(QStringLiteral("M3")); });
    Cousin(autre, 1, 21);
    EvaluerMatieres(evalue);
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());

    Recommencer();
    Regle(SuccessionImposee, 0, gsiAucune);
    const uint32_t evalue2 = CoursDeClasse(M1);
    Cousin(M2, 1, 21);
    EvaluerMatieres(evalue2);
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());
}

// The chains of a cycle of one or two working days come back to their start instead of
// running on: the cousin's day, and the other day that follows and precedes it, stay open.
TEST_F(SuccessionImposeeEssai, ChainesCycleCourt) {
    for (uint32_t jours : {1u, 2u}) {
        SCOPED_TRACE(jours);
        Recommencer();
        JoursOuvres(jours);
        Regle(SuccessionImposee, 0, gsiJplus1);
        const uint32_t evalue = CoursDeClasse(M1);
        Cousin(M2, 1, 2);
        EvaluerMatieres(evalue);
        const std::set<uint32_t> interdites = Interdites(Semaines(1, 4), 1);
        EXPECT_TRUE(jours == 1 ? interdites.empty() : interdites.count(12) == 0);
    }
}
