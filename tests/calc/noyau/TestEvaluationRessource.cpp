#include "calc/noyau/EvaluationRessource.h"

#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/EcoleCalculEssai.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/options/OptionsLibrairies.h"

#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;
using O = TypeGenreOption;

TypeEnsemble256 Places(std::initializer_list<uint32_t> APlaces) {
    TypeEnsemble256 r;
    for (uint32_t p : APlaces) Inclure(r, p);
    return r;
}

// Ten places a day, five days; the half-board zone is places 4 and 5, its first service
// place 4 alone.
struct TEssaiEvaluation : TEcoleCalculEssai {
    uint32_t Professeur = 0;
    const TypeDomaine Cycle1 = Semaines(1, 1);

    void SetUp() override {
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetDebutDemiPension(4);
        g.SetFinDemiPension(6);
        g.SetActivationDemiPension(true);
        g.SetDebutServiceDemiPension(0, 4);
        g.SetFinServiceDemiPension(0, 5);
        Construire([&] { Professeur = Prof(u"Martin"_s); });
        OuvrirCalcul();
    }
    TEvaluationRessource Evaluation(G AGenre = G::Professeur, uint32_t ANumero = 0,
                                    int32_t ADiviseur = 0) {
        return TEvaluationRessource(*Base, Base->ParametresGrille->GetPlacesParCycle(), Cycle1,
                                    AGenre, ANumero ? ANumero : Professeur, false, ADiviseur);
    }
    // Every option weighs 0 but those given.
    void Coefficients(std::initializer_list<std::pair<O, int32_t>> ACoefficients) {
        for (int32_t o = 0; o < NombreGenresOption; ++o)
            Base->ParametresCalculateur->SetOptionsCalcul(TypeGenreOption(o), 0);
        for (const auto &[o, k] : ACoefficients)
            Base->ParametresCalculateur->SetOptionsCalcul(o, k);
    }
    // A course of the teacher placed at 0, and the one-place course evaluated, not placed.
    uint32_t CoursEvalue() {
        uint32_t evalue = 0;
        Construire([&] {
            Lier(CoursPlace(1, 0, Cycle1), G::Professeur, Professeur);
            evalue = Cours(1, Cycle1);
            Lier(evalue, G::Professeur, Professeur);
        });
        return evalue;
    }
    TMasqueCours Masque(uint32_t ACours) {
        return TMasqueCours(*Base, TypeDateEffet(), ACours, 0, 0, G::Professeur, G::Professeur,
                            false, Cycle1);
    }
    TypeStatistiquesSurJournee Journee(const TEvaluationRessource &AEvaluation,
                                       const TypeEnsemble256 &AOccupees,
                                       const TypeEnsemble256 &AIndisponibles = {},
                                       const TypeEnsemble256 &AVoeux = {},
                                       const TypeEnsemble256 &AAutreCycle = {}) {
        TypeStatistiquesSurJournee s;
        s.NombreTrous = 99; // set again
        AEvaluation.EvaluerJournee(AOccupees, AAutreCycle, AIndisponibles, AVoeux, s);
        return s;
    }
};

} // namespace

// The statistics of one day, and the option counts a free day and a course on it give.
TEST_F(TEssaiEvaluation, StatistiquesDUneJournee) {
    const TEvaluationRessource e = Evaluation();
    ASSERT_EQ(e.MaxDureeLibre(), 4u); // max(4, 10 - 6)
    struct Cas {
        const char *nom;
        TypeEnsemble256 occupees, indispos, voeux, autre;
        TypeStatistiquesSurJournee attendu;
    };
    const Cas cas[] = {
        {"free day", {}, {}, {}, {}, {100, 0, 0, 1, 0, 0, 0, 0}},
        {"one course", Places({0}), {}, {}, {}, {81, 0, 0, 0, 0, 0, 0, 0}},
        // A gap of 8 counts only the longest free zone of the day, 4.
        {"capped gap", Places({0, 9}), {}, {}, {}, {16, 4, 1, 0, 0, 0, 0, 0}},
        // The unavailable places just below a gap are a free range of their own.
        {"gap over unavailable places",
         Places({0, 9}),
         Places({1, 2}),
         {},
         {},
         {20, 4, 1, 0, 0, 0, 0, 0}},
        // Unavailable places at the edges are skipped, not counted as free.
        {"edges unavailable",
         Places({3}),
         Places({0, 1, 8, 9}),
         {},
         {},
         {1 + 16, 0, 0, 0, 0, 0, 0, 0}},
        {"wishes and fortnight",
         Places({2, 3}),
         Places({5}),
         Places({3, 4}),
         Places({3, 4, 5, 6}),
         {4 + 16 + 1, 0, 0, 0, 1, 0, 0, 2}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Journee(e, c.occupees, c.indispos, c.voeux, c.autre), c.attendu);
    }
    // A course on a free day: 5 fewer for the free day, and its 100 gone from the grouping.
    const TypeOptions libre = Journee(e, {}).ToOptions(1),
                      avec = Journee(e, Places({0})).ToOptions(1);
    EXPECT_EQ(avec[size_t(O::JourneeLibre)] - libre[size_t(O::JourneeLibre)], -5);
    EXPECT_EQ(avec[size_t(O::Regroupement)] - libre[size_t(O::Regroupement)], 4 * (81 - 100) - 100);
}

// With grouping around half board, a free range over the whole zone counts the zone beyond
// the first service, and the parts before and after apart; before or after the courses alike.
TEST_F(TEssaiEvaluation, RegroupementAutourDeLaDemiPension) {
    Base->ParametresCalculateur->SetRegrouperAutourDemiPension(true);
    const TEvaluationRessource e = Evaluation();
    // [0, 9): 4 before, 2 - 1 of the zone, 3 after.
    EXPECT_EQ(Journee(e, Places({9})).Regroupement, 16 + 1 + 9);
    // (0, 9]: 1 of the zone, 3 before, 4 after.
    EXPECT_EQ(Journee(e, Places({0})).Regroupement, 1 + 9 + 16);
    // A range ending inside the zone: only what lies beyond the service there.
    EXPECT_EQ(Journee(e, Places({6})).Regroupement, 16 + 1 + 9);
    EXPECT_EQ(Journee(e, Places({5})).Regroupement, 16 + 0 + 16);
    Base->ParametresCalculateur->SetRegrouperAutourDemiPension(false);
    EXPECT_EQ(Journee(Evaluation(), Places({9})).Regroupement, 81);
}

// An odd half-hour left beside the course, counted from the end of half board in the
// afternoon when afternoon hours are whole.
TEST_F(TEssaiEvaluation, DemiHeureStupide) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetPlacesParSequence(2);
    g.SetSequencesParJour(5);
    g.SetFinDemiPension(7);
    ASSERT_EQ(g.GetPlacesParJour(), 10u);
    Coefficients({{O::DemiHeureStupide, -7}});
    struct Cas {
        bool heuresPleines;
        uint32_t duree, place;
        int32_t score;
    };
    const Cas cas[] = {
        {false, 2, 3, -7}, {false, 2, 2, 0}, {false, 2, 8, 0}, {true, 2, 8, -7},
        {true, 2, 7, 0},   {true, 2, 3, -7}, // before the zone's start: not shifted
        {false, 1, 3, -7},                   // free before, unavailable after: odd start
        {false, 1, 5, 0},                    // unavailable before, free after: even end
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.heuresPleines << " " << c.duree << " " << c.place);
        g.SetAvecHeuresPleinesApresMidi(c.heuresPleines);
        TEvaluationRessource e = Evaluation();
        e.AjouterIndisponibilite(4, 4, Cycle1);
        EXPECT_EQ(e.EvaluerPlace(1, c.duree, 1, 1, c.place, nullptr), c.score);
    }
}

// Rooms never score free days or wishes; classes weigh free days 3 whatever the settings;
// a teacher's free-day weight grows with the days its occupation leaves.
TEST_F(TEssaiEvaluation, CoefficientsSelonLeGenre) {
    Coefficients({{O::JourneeLibre, 2}, {O::VoeuRessource, 4}, {O::CoursImpair, 6}});
    uint32_t classe = 0, salle = 0;
    Construire([&] {
        classe = Classe(u"6A"_s);
        salle = Salle(u"S1"_s);
    });
    struct Cas {
        G genre;
        uint32_t numero;
        int32_t journeeLibre, voeu;
    };
    for (const Cas &c : {Cas{G::Professeur, Professeur, 2 * 5, 4}, Cas{G::Classe, classe, 3, 4},
                         Cas{G::Salle, salle, 0, 0}, Cas{G::Personnel, 1, 2, 4}}) {
        SCOPED_TRACE(int(c.genre));
        const TypeOptions k = Evaluation(c.genre, c.numero).Coefficients();
        EXPECT_EQ(k[size_t(O::JourneeLibre)], c.journeeLibre);
        EXPECT_EQ(k[size_t(O::VoeuRessource)], c.voeu);
    }
    // Odd-length courses: none, so the option stays; one in ten or more drops it.
    EXPECT_FALSE(Evaluation().SansOptionCoursImpairs());
    Base->ParametresGrille->SetPlacesParSequence(2);
    Base->ParametresGrille->SetSequencesParJour(5);
    Construire([&] {
        for (int i = 0; i < 9; ++i) Cours(2, Cycle1);
        Cours(3, Cycle1);
    });
    const TEvaluationRessource impairs = Evaluation();
    EXPECT_TRUE(impairs.SansOptionCoursImpairs());
    EXPECT_EQ(impairs.Coefficients()[size_t(O::CoursImpair)], 0);
}

// The score added to every possible place, or to the single place asked, and its bounds.
TEST_F(TEssaiEvaluation, AppliquerAuxValeursDesPlaces) {
    Coefficients({{O::TrouProf, -10}, {O::VoeuRessource, 2147483647}});
    const uint32_t evalue = CoursEvalue();
    TypeInfoGrilleCalcul grille;
    Base->ParametresGrille->GetDimensions(grille);
    TContexteContraintesCours contexte(*Base, false);
    contexte.CoursAEvaluer.Numero = evalue;
    contexte.CoursAEvaluer.Duree = 1;
    const TMasqueCours masque = Masque(evalue);

    TEvaluationRessource e(*Base, grille.PlacesParCycle, Cycle1, G::Professeur, Professeur, true,
                           4);
    e.AjouterVoeu(7, 7, Cycle1);
    TValeursPlaces v(grille);
    v.Initialiser(&contexte, nullptr, nullptr, Cycle1, false);
    v.InterdirePlace(1u, 3, DiagOccupe, DiagnoPourCours);
    std::vector<int32_t> avant;
    for (int32_t p = 0; p < 10; ++p) avant.push_back(v.GetValeur(1, p));
    e.Appliquer(v, contexte, &masque, Cycle1);
    EXPECT_EQ(v.GetValeur(1, 1) - avant[1], 0);           // beside the course: no gap
    EXPECT_EQ(v.GetValeur(1, 5) - avant[5], -10 * 2 * 4); // a gap of 4
    EXPECT_EQ(v.GetValeur(1, 3), avant[3]);               // forbidden: untouched
    EXPECT_EQ(v.GetValeur(1, 7) - avant[7], 536870911);   // a wish filled, within the bounds
    EXPECT_EQ(e.EvaluerPlace(evalue, 1, 1, 1, 5, &masque), -80);

    // The single place asked, on its day's cycles only.
    v.Initialiser(&contexte, nullptr, nullptr, Cycle1, false);
    contexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
    contexte.CoursAEvaluer.PlaceUnique = 5;
    contexte.CoursAEvaluerPlus.DomaineUnique = Cycle1;
    for (int32_t p = 0; p < 10; ++p) avant[size_t(p)] = v.GetValeur(1, p);
    e.Appliquer(v, contexte, &masque, Semaines(1, 4));
    for (int32_t p = 0; p < 10; ++p)
        EXPECT_EQ(v.GetValeur(1, p) - avant[size_t(p)], p == 5 ? -80 : 0) << p;

    // The day evaluated before an addition is not reused after it: a course at 6 fills the gap.
    uint32_t bouche = 0;
    Construire([&] { bouche = CoursPlace(4, 1, Cycle1); });
    e.AjouterOccupation(bouche, Cycle1);
    EXPECT_EQ(e.EvaluerPlace(evalue, 1, 1, 1, 5, &masque), 0);
    // Another resource, an empty table.
    e.ReInitialiser(G::Professeur, Professeur);
    EXPECT_TRUE(e.GetOccupationJour(1, 0)._JourLibre());
}

// The score bounds a divisor gives.
TEST_F(TEssaiEvaluation, BornesSelonLeDiviseur) {
    for (const auto &[diviseur, borne] :
         {std::pair{0, 2147483647}, std::pair{1, 2147483647}, std::pair{4, 536870911}}) {
        const TEvaluationRessource e = Evaluation(G::Professeur, 0, diviseur);
        EXPECT_EQ(e.MaxValeur(), borne);
        EXPECT_EQ(e.MinValeur(), -borne);
    }
}

// The terms of a score, one trace line each, with the total.
TEST_F(TEssaiEvaluation, LignesDeTrace) {
    Coefficients({{O::TrouProf, -10}});
    const uint32_t evalue = CoursEvalue();
    const TMasqueCours masque = Masque(evalue);
    TTracesCalculateur &traces = *TracesCalculateur();
    const bool actif = OptionsLibrairies.trace.actif;
    QString texte;
    struct TRetablir {
        TTracesCalculateur &T;
        bool Actif;
        ~TRetablir() {
            OptionsLibrairies.trace.actif = Actif;
            T.SetTracesActives(0);
            T.SetStream(nullptr);
        }
    } retablir{traces, actif};
    OptionsLibrairies.trace.actif = true;
    traces.SetTracesActives(MasqueTrace(tcEvaluationTavRessource));
    traces.SetStream(std::make_unique<QTextStream>(&texte));
    TEvaluationRessource e(*Base, 50, Cycle1, G::Professeur, Professeur, true, 0);
    EXPECT_EQ(e.EvaluerPlace(evalue, 1, 1, 1, 5, &masque), -80);
    traces.SetStream(nullptr);
    for (const QString &ligne : {u"            regroupement 0 * (128 - 324) div 100 = 0"_s,
                                 u"            TrouProf + -10 * (8 - 0) = -80"_s,
                                 u"            TrouDemiH + -30 * (0 - 0) = -80"_s,
                                 u"          total place 5 cycle 1 = -80"_s})
        EXPECT_TRUE(texte.contains(ligne)) << qPrintable(texte);
}
