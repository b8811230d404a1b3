/*
 * Checks the statistics engine on small timetables whose gaps, free half-days and scores can be
 * worked out by hand. The fixture sets the grid and one teacher, the tests add courses, and
 * Moteur() then attaches the engine to the base and opens the calculation. The first tests read
 * the measures of one resource and the score drawn from them. The later ones follow the records
 * the engine keeps: what fills them, what clears them, and when the totals count as out of date.
 */
#include "calc/optimisation/MoteurStatistiques.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contrats/StatistiquesBase.h"

#include "school/classes/Classe.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresStatistiques.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

// Ten one-hour places a day, five days: the morning is places 0 to 3, the half-board zone
// 4 and 5, the afternoon 6 to 9. Weeks 1 to 4, A odd and B even: the representative weeks
// are 1 and 2.
struct TEssaiMoteur : TEcoleCalculEssai {
    uint32_t Professeur = 0;
    const TypeDomaine Annees = Semaines(1, 4);

    // The table-driven tests also call this by hand after replacing Base, because a new base has
    // neither the week pattern, the grid nor the teacher.
    void SetUp() override {
        SemainesAB(4);
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetDebutDemiPension(4);
        g.SetFinDemiPension(6);
        Construire([&] { Professeur = Prof(u"Martin"_s); });
    }
    void CoursDe(G AGenre, uint32_t ANumero, uint32_t APlace, TypeDomaine ADomaine) {
        Construire([&] { Lier(CoursPlace(1, APlace, ADomaine), AGenre, ANumero); });
    }
    // Initialising again on the same base keeps the engine already there and clears it, so an
    // earlier reference stays valid but its records are gone.
    TMoteurStatistiques &Moteur() {
        InitialiserMoteurStatistiques(*Base, false);
        OuvrirCalcul();
        return *MoteurStatistiques(*Base);
    }
};

// trous counts the gaps and dureeTrous their hours; trousNh counts the gaps longer than one hour,
// and exces the hours beyond the tolerance.
struct CasJournee {
    const char *nom;
    std::vector<uint32_t> places; // day 0 of every week
    bool autourDP;
    bool matinLibreJour1; // a declared free morning on day 1
    uint32_t trous, dureeTrous, trousNh, exces;
    int32_t djLibres, joursLibres;
};
// Per two weeks analysed; the resource tolerates two gap hours a week.
const CasJournee casJournees[] = {
    {"two courses in the morning", {0, 3}, false, false, 2, 4, 2, 0, 18, 8},
    {"a single course", {0}, false, false, 0, 0, 0, 0, 18, 8},
    {"one course each half-day", {0, 7}, false, false, 0, 0, 0, 0, 16, 8},
    {"around the half-board break", {0, 7}, true, false, 4, 8, 2, 4, 16, 8},
    {"beyond the tolerated gaps", {0, 9}, true, false, 4, 12, 4, 8, 16, 8},
    {"a course at half-board only", {4}, false, false, 0, 0, 0, 0, 18, 8},
    {"a declared free morning", {0}, false, true, 0, 0, 0, 0, 16, 6},
};

TEST_F(TEssaiMoteur, MesuresDUneJournee) {
    for (const CasJournee &c : casJournees) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        Base->ParametresStatistiques->SetCompterTrousAutourDPProf(c.autourDP);
        if (c.matinLibreJour1)
            Construire([&] {
                // A half-day declared free is not counted as a free one: each week loses one free
                // half-day and day 1 as a free day, so 18 becomes 16 and 8 becomes 6.
                Base->XiJourDeCycle->Creer(TypeJourDeCycle{
                    0, 1, false, TypeSetDemiJournee{TypeDemiJournee::Matin}, false, {}});
            });
        for (uint32_t p : c.places) CoursDe(G::Professeur, Professeur, p, Annees);
        TMoteurStatistiques &m = Moteur();
        TypeStatistique s;
        m.CalculerStatsRessource(Annees, G::Professeur, Professeur, s);
        // Four weeks are displayed but two are analysed, one for each kind, which is why the
        // expected figures are twice those of a single week.
        EXPECT_EQ(s.NbCycles, 2);
        EXPECT_EQ(s.FPlacesParSequence, 1u);
        EXPECT_EQ(s.FTrousGlobal, c.trous);
        EXPECT_EQ(s.DureeTrous(), c.dureeTrous);
        EXPECT_EQ(s.FTrousNh, c.trousNh);
        EXPECT_EQ(s.DureeTrousExces, c.exces);
        EXPECT_EQ(s.DJLibres, c.djLibres);
        EXPECT_EQ(s.JoursLibres, c.joursLibres);
        // The courses are the same in both kinds of week, so nothing sets them apart.
        EXPECT_EQ(s.DesequilibreQuinzaine, 0);
    }
}

// affichage is the range of weeks asked for, and cours the weeks in which the course takes place.
// The imbalance needs weeks of both kinds: with week 1 alone there is nothing to compare, and it
// stays 0 although the course is missing from week B.
struct CasQuinzaine {
    const char *nom;
    TypeDomaine cours, affichage;
    int32_t nbCycles, desequilibre;
};
const CasQuinzaine casQuinzaines[] = {
    {"a week-A course over both kinds", Semaines(1, 1), Semaines(1, 4), 2, 1},
    {"the same course both weeks", Semaines(1, 4), Semaines(1, 4), 2, 0},
    {"no week of the second kind", Semaines(1, 1), Semaines(1, 1), 1, 0},
};

TEST_F(TEssaiMoteur, DesequilibreDeQuinzaine) {
    for (const CasQuinzaine &c : casQuinzaines) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        CoursDe(G::Professeur, Professeur, 0, c.cours);
        TypeStatistique s;
        Moteur().CalculerStatsRessource(c.affichage, G::Professeur, Professeur, s);
        EXPECT_EQ(s.NbCycles, c.nbCycles);
        EXPECT_EQ(s.DesequilibreQuinzaine, c.desequilibre);
    }
}

TEST_F(TEssaiMoteur, DureeDeJourneeMoyenne) {
    CoursDe(G::Professeur, Professeur, 0, Annees);
    CoursDe(G::Professeur, Professeur, 3, Annees);
    CoursDe(G::Professeur, Professeur, 10, Annees); // day 1, place 0
    TypeStatistique s;
    Moteur().CalculerStatsRessource(Annees, G::Professeur, Professeur, s);
    // A day lasts from its first course to its last, gaps included: 4 hours on day 0 and 1 on day
    // 1, a mean of 2.5. Free days are left out, or the mean would drop to 1.
    EXPECT_DOUBLE_EQ(s.MoyDureeJournee, 2.5);
    // Both days lie 1.5 from the mean and the squares are divided by the number of days:
    // sqrt((2.25 + 2.25) / 2) = 1.5.
    EXPECT_DOUBLE_EQ(s.ETDureeJournee, 1.5);
}

// A score fixed by the test, to see what the engine does with it.
class TMoteurScoreFixe : public TMoteurV15 {
public:
    using TMoteurV15::TMoteurV15;
    // Changed between calls, so that one engine serves all the cases.
    double Score = 0;
    double _Evaluer_Reel(TypeGenreRessource, uint32_t, const TypeStatistique &) override {
        return Score;
    }
};

TEST_F(TEssaiMoteur, ScoreTronqueVersZero) {
    OuvrirCalcul();
    auto *m = new TMoteurScoreFixe(*Base, false);
    // Built with a plain new, the engine needs AfterConstruction called by hand, and Free at the
    // end.
    m->AfterConstruction();
    const struct {
        // The negative case tells truncation from rounding down: -12.9 gives -12, where a floor
        // would give -13.
        double score;
        int64_t attendu;
    } cas[] = {{12.9, 12}, {-12.9, -12}, {0.99, 0}, {7.0, 7}};
    for (const auto &c : cas) {
        m->Score = c.score;
        EXPECT_EQ(m->CalculerScoreRessource(Annees, G::Professeur, Professeur), c.attendu);
    }
    m->Free();
}

TEST_F(TEssaiMoteur, ScoreDesTrousToleres) {
    CoursDe(G::Professeur, Professeur, 0, Annees);
    CoursDe(G::Professeur, Professeur, 3, Annees);
    TMoteurStatistiques &m = Moteur();
    TypeParametresOptimisation p;
    p[G::Professeur].CoefTrous = 1;
    m.SetParametres(p);
    // Four gap hours over two weeks: all beyond the tolerance until it is loaded, then all
    // within it.
    EXPECT_EQ(m.CalculerScoreRessource(Annees, G::Professeur, Professeur), 500);
    // The same call gives 500 before this line and 100 after it, so two scores can be compared
    // only when both are taken on the same side of the preparation.
    m.PreparerPourOptimisation(Annees);
    EXPECT_EQ(m.CalculerScoreRessource(Annees, G::Professeur, Professeur), 100);
    EXPECT_EQ(m.GetDebugName(), u"Production_15_0"_s);
    // An unknown resource scores its empty record.
    EXPECT_EQ(m.CalculerScoreRessource(Annees, G::Professeur, 9999), 0);
    // Asking for an unknown number must not leave a record behind.
    EXPECT_FALSE(m.Statistiques().HasKey(G::Professeur, 9999));
}

TEST_F(TEssaiMoteur, PartiesDeClassePrennentLesCoefficientsDeLaClasse) {
    TMoteurStatistiques &m = Moteur();
    EXPECT_FALSE(m.Params[G::Professeur].UnjourLibreAuMax);
    TypeParametresOptimisation p;
    p[G::Classe].CoefTrous = 6;
    p[G::Classe].MinimiserDJLibres = true;
    // These two values are thrown away: SetParametres overwrites the parameters of the parts with
    // those of the class, so 2 becomes 6 and 9 is lost.
    p[G::PartieDivision].CoefTrous = 2;
    p[G::PartieDivision].CoefIsoles = 9;
    // Brings the statistics up to date first, so that the flag read at the end can only come from
    // SetParametres.
    m.RecalculerStatsGlobales(Annees);
    EXPECT_FALSE(m.StatsAReactualiser());
    m.SetParametres(p);
    EXPECT_EQ(m.Params[G::PartieDivision], p[G::Classe]);
    EXPECT_EQ(m.Params[G::Classe], p[G::Classe]);
    EXPECT_TRUE(m.StatsAReactualiser());
}

TEST_F(TEssaiMoteur, InvalidationsDUneRessource) {
    uint32_t classe = 0, partie1 = 0, partie2 = 0, autre = 0;
    Construire([&] {
        classe = Classe(u"6A"_s);
        partie1 = Partie(classe, u"G1"_s);
        partie2 = Partie(classe, u"G2"_s);
        autre = Prof(u"Durand"_s);
    });
    CoursDe(G::Classe, classe, 0, Annees);
    CoursDe(G::Professeur, Professeur, 2, Annees);
    TMoteurStatistiques &m = Moteur();
    const TypeStatsGlobales totaux = m.RecalculerStatsGlobales(Annees);
    // A resource without any course is counted too: Durand has none and still makes the total 2.
    EXPECT_EQ(totaux[size_t(G::Professeur)].CumulNombreElementsAnalyses, 2);
    EXPECT_EQ(totaux[size_t(G::Classe)].CumulNombreElementsAnalyses, 1);
    EXPECT_EQ(totaux[size_t(G::PartieDivision)].CumulNombreElementsAnalyses,
              Base->XiPartieDeClasse->PartiesDeLaClasse(classe).size());
    EXPECT_TRUE(m.Statistiques().HasKey(G::PartieDivision, partie2));

    // A part stands for its class, which takes all its parts with it.
    m.ClearStatsRessource(G::PartieDivision, partie1);
    EXPECT_FALSE(m.Statistiques().HasKey(G::Classe, classe));
    EXPECT_FALSE(m.Statistiques().HasKey(G::PartieDivision, partie2));
    EXPECT_TRUE(m.StatsAReactualiser());
    // Removing records also resets the totals of their genre, which would otherwise still include
    // them.
    EXPECT_EQ(m.Statistiques().StatsGlobales()[size_t(G::PartieDivision)], TypeCumulStats{});

    // A teacher about to be deleted leaves the totals.
    EXPECT_TRUE(m.Statistiques().HasKey(G::Professeur, autre));
    // The engine follows the deletion by itself: the record goes and the total drops from 2 to 1
    // without a new RecalculerStatsGlobales.
    Construire([&] { Base->XiProfesseur->Supprimer({autre}); });
    EXPECT_FALSE(m.Statistiques().HasKey(G::Professeur, autre));
    EXPECT_EQ(m.Statistiques().StatsGlobales()[size_t(G::Professeur)].CumulNombreElementsAnalyses,
              1);

    // A second initialisation only clears the engine it finds.
    InitialiserMoteurStatistiques(*Base, false);
    EXPECT_EQ(MoteurStatistiques(*Base), &m);
    EXPECT_EQ(m.Statistiques().Nombre(G::Professeur), 0);
    EXPECT_FALSE(StatsAReactualiserMoteur(nullptr));
}

// The lower folders clear the base's engine through the base's extensions; the access
// registered once stays valid over a new engine.
TEST_F(TEssaiMoteur, EffacementParLesExtensionsDeLaBase) {
    CoursDe(G::Professeur, Professeur, 2, Annees);
    TPtr<IStatistiquesBase> acces;
    // The access appears with the first engine; until then a caller has to cope with its absence.
    EXPECT_FALSE(Base->TryGetExtension(acces));
    TMoteurStatistiques &m = Moteur();
    ASSERT_TRUE(Base->TryGetExtension(acces) && acces);
    InitialiserMoteurStatistiques(*Base, false);
    TPtr<IStatistiquesBase> encore;
    ASSERT_TRUE(Base->TryGetExtension(encore));
    // The second initialisation registers nothing new: both lookups return the same object.
    EXPECT_EQ(encore.get(), acces.get());
    m.RecalculerStatsGlobales(Annees);
    // Makes sure there is a record to clear, or the check after ClearStats would prove nothing.
    ASSERT_TRUE(m.Statistiques().HasKey(G::Professeur, Professeur));
    acces->ClearStats();
    EXPECT_FALSE(m.Statistiques().HasKey(G::Professeur, Professeur));
    EXPECT_TRUE(m.StatsAReactualiser());
}

TEST_F(TEssaiMoteur, RessourcesReserveesNonAnalysees) {
    TMoteurStatistiques &m = Moteur();
    const uint32_t vide = Base->XiProfesseur->NumeroProfesseurVide();
    EXPECT_FALSE(m.EstRessourceAnalysable(G::Professeur, vide));
    EXPECT_FALSE(m.EstRessourceAnalysable(G::Classe, Base->XiClasse->ClasseReservee()));
    EXPECT_TRUE(m.EstRessourceAnalysable(G::Professeur, Professeur));
    // A reserved resource yields an empty record instead of an error, and the engine stores
    // nothing for it.
    const TypeStatistique s = m.GetStatsRessource(Annees, G::Professeur, vide);
    EXPECT_EQ(s.NbCycles, 0);
    EXPECT_FALSE(m.Statistiques().HasKey(G::Professeur, vide));
}

} // namespace
