/*
 * Checks a minimiser that moves placed courses to lower the largest number of classes in study
 * period at one place. Pure comparisons come first, run on tables of cases; settings and full runs
 * follow, on a small school where four classes share a gap at place 1. A full run goes through
 * Minimiser with a follower whose callback looks at the minimiser from inside the loop and can
 * stop it. The tests then compare rows, peak and relaxations with what they were before, including
 * after an interruption and after an exception.
 */
#include "calc/pilotage/MinimiseurPermanence.h"

#include "calc/pilotage/PilotageEssai.h"

#include "calc/contraintes/Assouplissement.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"

#include "calc/traces/TracesCalculateur.h"

#include "school/classes/Classe.h"
#include "school/parametres/ParametresGrille.h"

#include "core/diagnostics/Debogueur.h"
#include "core/options/OptionsLibrairies.h"

#include <functional>

namespace {

// Follower that both records and steers a run. Progression is the way in: it stores the report,
// then hands control to the test's callback, whose answer the minimiser reads back through
// InterruptionDemandee.
class TSuiveurEssai : public TObjetInterfacable, public ISuiveurTraitement {
    TAV_INTERFACES(TSuiveurEssai, TObjetInterfacable, ISuiveurTraitement)
public:
    TSuiveurEssai() : TObjetInterfacable(true) {}
    // (percentage, pass) in the order told.
    std::vector<std::pair<int32_t, int32_t>> Progressions;
    // Asked at every progress of the loop (pass from 1): true stops the run.
    std::function<bool(int32_t ANombre)> InterrompreApres;
    // Latched: once the callback has answered true, nothing here sets it back, so a stopped
    // follower stays stopped if it is passed to another run.
    bool Interrompu = false;
    bool InterruptionDemandee() override { return Interrompu; }
    void Progression(int32_t APourcentage, int32_t APasse) override {
        Progressions.emplace_back(APourcentage, APasse);
        // The order of the conditions matters: the counter moves only for a pass of 1 or more and
        // when a callback is set. Preparation reports (pass -1) therefore neither call the
        // callback nor shift its numbering, and the first call receives 1.
        if (APasse >= 1 && InterrompreApres && InterrompreApres(++FDansLaBoucle)) Interrompu = true;
    }

private:
    int32_t FDansLaBoucle = 0;
};

// Four classes with their own teacher, each with courses at places 0 and 2 of day 0: all
// four in study period at place 1. The courses named movable stay placed, the others are
// imposed.
struct TMinimiseurEssai : TPilotageEssai {
    // Filled by Ecole. With one movable course, Classes holds 4 numbers, Mobiles 1 and Fixes 7:
    // the four courses at place 0 and three of those at place 2.
    std::vector<uint32_t> Classes, Mobiles, Fixes;

    // Works on a copy of the row and writes it back whole, so fields not set here keep their
    // value. Returning the course number lets a call be nested where the number is stored.
    uint32_t Place(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat) {
        TypeCours r = Base->XiCours->GetExistant(ACours);
        r.Etat = AEtat;
        r.Place = APlace;
        r.DomaineCours = Annee;
        Base->XiCours->Modifier(ACours, r);
        return ACours;
    }
    // The movable courses belong to the last classes: with ANombreMobiles at 1, 4 - 1 = 3 and only
    // C3 has one; with 2, C2 and C3; with 0, every course is imposed and a run has nothing to
    // move.
    void Ecole(int ANombreMobiles) {
        Construire([&] {
            for (int i = 0; i < 4; ++i) {
                const uint32_t c = Classe(QStringLiteral("C%1").arg(i));
                TypeClasse r = Base->XiClasse->GetExistant(c);
                r.Effectif = 20;
                Base->XiClasse->Modifier(c, r);
                Classes.push_back(c);
                const uint32_t p = Prof(QStringLiteral("P%1").arg(i));
                Fixes.push_back(Place(CoursExtrait({{GProf, p}, {GClasse, c}}), 0, Impose));
                const bool mobile = i >= 4 - ANombreMobiles;
                // The course at place 2 is what makes place 1 a gap between two courses. Moving it
                // elsewhere can close the gap for its class, and so lower the peak by one.
                const uint32_t second =
                    Place(CoursExtrait({{GProf, p}, {GClasse, c}}), 2, mobile ? Pose : Impose);
                (mobile ? Mobiles : Fixes).push_back(second);
            }
        });
        OuvrirPilotage();
    }
    // The classes count between their first and last course of the day only.
    TPtr<TMinimiseurPermanence> Minimiseur() {
        // The last argument decides the starting entity kind: false gives 0, true gives 2, as
        // GenreDEntiteEtNiveauDeReprise checks.
        TPtr<TMinimiseurPermanence> m = Creer<TMinimiseurPermanence>(
            *Base, [] { return TypeDateEffet(); }, Annee, false);
        m->SetOptionsPlage({});
        return m;
    }
    bool Relaxations() { return JeuDAssouplissements(*Base)->JeuActif; }
};

// Evaluation with fixed figures, given in the order maximum, number of places at the maximum,
// mean, deviation. It lets EstMeilleureEvaluation be tested without computing any study period.
struct TStatistiquesEssai : IOptimiseurEvaluationPermanence {
    uint32_t Max = 0, NbMax = 0;
    double Moy = 0, Ecart = 0;
    TStatistiquesEssai(uint32_t AMax, uint32_t ANbMax, double AMoy, double AEcart)
        : Max(AMax), NbMax(ANbMax), Moy(AMoy), Ecart(AEcart) {}
    double MoyenneStockee() const override { return Moy; }
    double EcartTypeStocke() const override { return Ecart; }
    uint32_t EffectifMinStocke() const override { return 0; }
    uint32_t EffectifMaxStocke() const override { return Max; }
    uint32_t NombreEffectifMaxStocke() const override { return NbMax; }
};

} // namespace

// The criteria are read in order, and a later one counts only when the earlier ones are equal. A
// maximum of 3 beats 4 even with 5 places at it against 1, and a maximum of 5 loses to 4 even
// though its other figures are lower. At equal maximum and number, the smaller deviation wins.
TEST(MinimiseurPermanence, UneEvaluationMeilleureSelonLesTroisCriteres) {
    struct Cas {
        TStatistiquesEssai nouvelle, ancienne;
        bool meilleure;
    };
    for (const Cas &c : {
             Cas{{3, 5, 9, 9}, {4, 1, 0, 0}, true},
             Cas{{4, 1, 9, 9}, {4, 2, 0, 0}, true},
             Cas{{4, 2, 1.0, 0.5}, {4, 2, 1.0, 0.6}, true},
             Cas{{4, 2, 1.0, 0.6}, {4, 2, 1.0, 0.5}, false},
             // A difference left by rounding is no improvement.
             Cas{{4, 2, 1.0, 0.6 - 1e-12}, {4, 2, 1.0, 0.6}, false},
             Cas{{4, 2, 1.0, 0.6}, {4, 2, 1.0, 0.6}, false},
             Cas{{5, 0, 0, 0}, {4, 9, 9, 9}, false},
         })
        EXPECT_EQ(EstMeilleureEvaluation(c.nouvelle, c.ancienne), c.meilleure)
            << c.nouvelle.Max << ' ' << c.nouvelle.NbMax << ' ' << c.nouvelle.Ecart;
}

TEST(MinimiseurPermanence, CriteresEtOrdreDesCours) {
    struct CasMoyenne {
        double moyenne;
        uint32_t critere;
    };
    // Below 1 the criterion is 0; from 1 up the listed values follow a rounding up, so 3.0 stays 3
    // while 3.2 becomes 4.
    for (const CasMoyenne &c : {CasMoyenne{0.0, 0}, CasMoyenne{0.99, 0}, CasMoyenne{1.0, 1},
                                CasMoyenne{3.0, 3}, CasMoyenne{3.2, 4}})
        EXPECT_EQ(CritereDeMoyenne(c.moyenne), c.critere) << c.moyenne;

    const auto cours = [](uint32_t APlace, uint32_t ADuree, uint32_t AVal, uint32_t ASurMax) {
        TCoursATraiter c;
        c.Place = APlace;
        c.Duree = ADuree;
        c.ValDepose = AVal;
        c.PlaceSurMax = ASurMax;
        return c;
    };
    struct CasOrdre {
        TCoursATraiter a, b;
        int attendu;
    };
    // A result of -1 puts a before b. With 5 div 2 = 2 against 3 div 1 = 3, the smaller quotient
    // goes first. When both quotients are 3, b goes first, and it has the lower place.
    for (const CasOrdre &c : {
             // Fewer places at the maximum first, whatever the rest.
             CasOrdre{cours(9, 1, 9, 0), cours(0, 1, 0, 1), -1},
             // Then the quotient ValDepose div Duree: 7 div 2 = 3 = 3 div 1.
             CasOrdre{cours(5, 2, 7, 1), cours(4, 1, 3, 1), 1},
             CasOrdre{cours(5, 2, 5, 1), cours(4, 1, 3, 1), -1},
             // A damaged row of duration 0 counts 0, never a division by zero.
             CasOrdre{cours(5, 0, 7, 1), cours(4, 1, 1, 1), -1},
             CasOrdre{cours(3, 1, 2, 0), cours(3, 1, 2, 0), 0},
         })
        EXPECT_EQ(TCoursATraiter::Compare(c.a, c.b), c.attendu);
}

TEST_F(TMinimiseurEssai, CriteresOptionsEtRegleDEcart) {
    Ecole(1);
    const TPtr<TMinimiseurPermanence> m = Minimiseur();
    struct CasCritere {
        uint32_t critere, depose, pose;
    };
    // Removal aims one below the imposed criterion and placing one above it. At 0 the removal
    // criterion stays 0: being unsigned, it would otherwise wrap to a huge value.
    for (const CasCritere &c : {CasCritere{0, 0, 1}, CasCritere{3, 2, 4}}) {
        m->SetCritereImpose(c.critere);
        EXPECT_EQ(m->CritereDepose(), c.depose);
        EXPECT_EQ(m->CriterePose(), c.pose);
    }
    // The standard method leaves out a course with a place above the removal criterion and a
    // sum above duration x criterion; the advanced one offers every course.
    m->SetCritereImpose(3); // removal criterion 2
    struct CasEcart {
        uint8_t methode;
        uint32_t duree, somme, auDela;
        bool ecarte;
    };
    // For a duration of 2 the limit is 2 x 2 = 4. A sum of 5 with one place beyond is left out; a
    // sum of 4 is kept even with one place beyond, because the limit itself is still allowed.
    // Method 1 keeps the course that method 0 refuses.
    for (const CasEcart &c : {CasEcart{0, 2, 4, 0, false}, CasEcart{0, 2, 5, 1, true},
                              CasEcart{0, 2, 4, 1, false}, CasEcart{1, 2, 5, 1, false}}) {
        m->SetMethode(c.methode);
        EXPECT_EQ(m->EstEcarte(c.duree, c.somme, c.auDela), c.ecarte)
            << int(c.methode) << ' ' << c.somme << ' ' << c.auDela;
    }

    // The result says whether there was anything to recompute: true the first time, false when
    // called again with nothing changed in between.
    ASSERT_TRUE(m->Recalculer(false, false));
    EXPECT_FALSE(m->Recalculer(false, false));
    // ppcUniquementSemaineAB stays; a set given without it is a change.
    m->SetOptionsPlage({ppcDebutFinJournee});
    EXPECT_EQ(m->GetOptionsPlage(),
              (TypeOptionsPlagePermanence{ppcDebutFinJournee, ppcUniquementSemaineAB}));
    EXPECT_TRUE(m->Recalculer(false, false));
    // This is already the set in force once ppcUniquementSemaineAB has been kept, so giving it in
    // full must not cause a new computation.
    m->SetOptionsPlage({ppcDebutFinJournee, ppcUniquementSemaineAB});
    EXPECT_FALSE(m->Recalculer(false, false));

    // Outside a run, a place without range answers nothing, with a length of 1.
    uint32_t duree = 0, avant = 0, apres = 0;
    // All bits set means "no count". It must stay distinct from 0, which is a real count for a
    // place where no class waits.
    EXPECT_FALSE(m->InfosPlace(500, duree, avant, apres));
    EXPECT_EQ(duree, 1u);
    EXPECT_EQ(avant, 0xFFFFFFFFu);
    EXPECT_EQ(apres, 0xFFFFFFFFu);
    // Place 1 has its current count of 4 classes, but no earlier count, since no run has set a
    // reference.
    EXPECT_TRUE(m->InfosPlace(1, duree, avant, apres));
    EXPECT_EQ(apres, 4u);
    EXPECT_EQ(avant, 0xFFFFFFFFu);
}

TEST_F(TMinimiseurEssai, GenreDEntiteEtNiveauDeReprise) {
    Ecole(1);
    const TPtr<TMinimiseurPermanence> m = Minimiseur();
    EXPECT_EQ(m->GetGenreEntite(), 0);
    // The address tells whether the calculator object was exchanged: going from kind 0 to 1 keeps
    // the same one, going to 2 switches to another. A reference obtained from Courante before such
    // a switch is no longer the current one.
    const TPermanenceCommun *avant = &m->Courante();
    m->SetGenreEntite(1);
    EXPECT_EQ(&m->Courante(), avant);
    EXPECT_EQ(m->GetGenreEntite(), 1);
    m->SetGenreEntite(2);
    EXPECT_NE(&m->Courante(), avant);
    EXPECT_EQ(m->GetGenreEntite(), 2);
    EXPECT_EQ(Creer<TMinimiseurPermanence>(
                  *Base, [] { return TypeDateEffet(); }, Annee, true)
                  ->GetGenreEntite(),
              2);
    // Defaults are restored first so that the level read next does not depend on earlier settings.
    NiveauDeResolutionOptimisation().RevenirDefauts();
    EXPECT_EQ(TAccesMinimiseurPermanence::NiveauReprise(), -1);
}

// With C3's second course movable, the peak at place 1 can go from 4 to 3 and no further, the
// other three classes being held by imposed courses. The second run must therefore find nothing to
// do.
TEST_F(TMinimiseurEssai, UnDeplacementAbaisseLePicPuisPlusRienNeChange) {
    Ecole(1);
    const TPtr<TMinimiseurPermanence> m = Minimiseur();
    m->Recalculer(true, false);
    EXPECT_EQ(m->Maximum(), 4u);
    // Switched on beforehand so that both halves can be seen: the run turns the relaxations off
    // while it works and gives back the value it found.
    JeuDAssouplissements(*Base)->JeuActif = true;
    const TPtr<TSuiveurEssai> suivi = Creer<TSuiveurEssai>();
    bool pendant = true;
    // Starts at a value the test never sets as a kind, so the 0 expected later can only come from
    // the callback.
    uint8_t genrePendant = 9;
    std::vector<std::pair<int32_t, uint32_t>> placesEntre;
    suivi->InterrompreApres = [&](int32_t ANombre) {
        pendant = Relaxations();
        if (ANombre == 1) {
            // The ranges by decreasing count: place 1 (four classes) comes first in day 0.
            for (auto [debut, fin] : {std::pair{0u, 4u}, std::pair{7u, 9u}, std::pair{20u, 30u}}) {
                // The first argument comes back as the rank found in the sorted places, or -1 when
                // the interval holds none. From 0 to 4 it gives rank 0 and place 1; from 20 to 30
                // it gives -1, and the 99 recorded is the test's own mark.
                int32_t i = 0;
                uint32_t p = 99;
                const bool trouve = m->PlaceEntre(i, p, debut, fin);
                placesEntre.emplace_back(i, trouve ? p : 99);
            }
        }
        // Ignored while the run goes on.
        m->SetGenreEntite(2);
        genrePendant = m->GetGenreEntite();
        return false;
    };
    EXPECT_TRUE(m->Minimiser(0, suivi.get(), true, false));
    EXPECT_EQ(m->Maximum(), 3u);
    const uint32_t mobile = Mobiles[0];
    const uint32_t place = Ligne(mobile).Place;
    EXPECT_NE(place, 2u);
    // The moved course is the only one marked, so marks tell a user of the base exactly what the
    // run changed.
    EXPECT_EQ(Base->XiCours->CoursMarques(), (TCardinalDynArray{mobile}));
    for (uint32_t f : Fixes) EXPECT_TRUE(Ligne(f).Place == 0 || Ligne(f).Place == 2) << f;
    EXPECT_TRUE(Relaxations());
    EXPECT_FALSE(pendant);
    EXPECT_EQ(genrePendant, 0);
    ASSERT_EQ(placesEntre.size(), 3u);
    EXPECT_EQ(placesEntre[0], (std::pair<int32_t, uint32_t>{0, 1}));
    EXPECT_EQ(placesEntre[1].second, 7u);
    EXPECT_EQ(placesEntre[2], (std::pair<int32_t, uint32_t>{-1, 99}));
    EXPECT_TRUE(m->Modifie(true));
    // The loop's passes report from 1; preparation reports -1.
    EXPECT_EQ(suivi->Progressions.front().second, -1);
    EXPECT_TRUE(std::any_of(suivi->Progressions.begin(), suivi->Progressions.end(),
                            [](auto p) { return p.second == 1; }));
    // After the run: no reference, so InfosPlace gives only the current count.
    uint32_t duree = 0, avant = 0, apres = 0;
    EXPECT_TRUE(m->InfosPlace(1, duree, avant, apres));
    EXPECT_EQ(avant, 0xFFFFFFFFu);

    // Minimiser answers true again although nothing moves, so its result does not mean that an
    // improvement was found; Modifie tells that. The follower's count goes on from the first run,
    // so the block for the first call is not entered again.
    EXPECT_TRUE(m->Minimiser(0, suivi.get(), true, false));
    EXPECT_EQ(Ligne(mobile).Place, place);
    EXPECT_EQ(m->Maximum(), 3u);
    EXPECT_FALSE(m->Modifie(false));
}

// An empty list is a normal end: the run answers true, reports 100 percent, and leaves peak, marks
// and Modifie untouched.
TEST_F(TMinimiseurEssai, SansCoursATraiterRienNeBouge) {
    Ecole(0);
    // A damaged row of duration 0, placed: left out of the list, never divided by.
    uint32_t vide = 0;
    Construire([&] {
        // The row is first placed like a valid movable course, then its duration is set to 0, so
        // the duration alone is what keeps it out of the list.
        vide = Place(CoursExtrait({{GClasse, Classes[0]}}), 4, Pose);
        TypeCours r = Base->XiCours->GetExistant(vide);
        r.Duree = 0;
        Base->XiCours->Modifier(vide, r);
    });
    const TPtr<TMinimiseurPermanence> m = Minimiseur();
    const TPtr<TSuiveurEssai> suivi = Creer<TSuiveurEssai>();
    EXPECT_TRUE(m->Minimiser(0, suivi.get(), true, false));
    EXPECT_TRUE(m->Liste().empty());
    EXPECT_EQ(m->Maximum(), 4u);
    EXPECT_EQ(suivi->Progressions.back().first, 100);
    EXPECT_FALSE(m->Modifie(false));
    EXPECT_TRUE(Base->XiCours->CoursMarques().isEmpty());
}

TEST_F(TMinimiseurEssai, InterruptionOuExceptionGardentLeDernierDeplacementAccepte) {
    Ecole(2);
    const bool relaxations = Relaxations();
    // Stopped once the first course is treated: that move stays, the second course is left.
    {
        const TPtr<TMinimiseurPermanence> m = Minimiseur();
        const TPtr<TSuiveurEssai> suivi = Creer<TSuiveurEssai>();
        // The first progress of the loop lets one course through; the second stops the run before
        // the other is tried.
        suivi->InterrompreApres = [](int32_t ANombre) { return ANombre >= 2; };
        EXPECT_TRUE(m->Minimiser(0, suivi.get(), true, false));
        int deplaces = 0;
        for (uint32_t c : Mobiles) deplaces += Ligne(c).Place != 2;
        // One class of four has left the gap, which is why the peak is 3. Either movable course
        // may be the one treated first, so the test counts moves without naming the course.
        EXPECT_EQ(deplaces, 1);
        EXPECT_EQ(m->Maximum(), 3u);
        EXPECT_EQ(Relaxations(), relaxations);
    }
    // A service that raises: the base is left as it stood, the relaxations too.
    std::vector<uint32_t> places;
    // Read after the interrupted run, so the expected places include the move already accepted
    // there.
    for (uint32_t c : Mobiles) places.push_back(Ligne(c).Place);
    const TPtr<TMinimiseurPermanence> m = Minimiseur();
    Faux->LeverDans = QStringLiteral("DeposerCours");
    // The temporary follower lives until the end of the full expression, so the raw pointer stays
    // valid for the whole call.
    EXPECT_THROW(m->Minimiser(0, Creer<TSuiveurEssai>().get(), true, false), EEtapeRefusee);
    Faux->LeverDans.clear();
    for (size_t i = 0; i < Mobiles.size(); ++i) EXPECT_EQ(Ligne(Mobiles[i]).Place, places[i]);
    EXPECT_EQ(Relaxations(), relaxations);
    uint32_t duree = 0, avant = 0, apres = 0;
    // The exception must also drop the reference of the run; otherwise the earlier count would
    // still be shown afterwards.
    m->InfosPlace(1, duree, avant, apres);
    EXPECT_EQ(avant, 0xFFFFFFFFu);
}

// Captures the debugger output of a run and looks for its key lines. Both the library switch and
// the calculator's mask are set for this, and both are reset before the checks.
TEST_F(TMinimiseurEssai, LignesDeTraceDUnDeplacement) {
    Ecole(1);
    const TPtr<TMinimiseurPermanence> m = Minimiseur();
    QStringList lignes;
    const bool actif = OptionsLibrairies.trace.actif;
    const TSortieDebogueur ancienne =
        DefinirSortieDebogueur([&](const QString &ALigne) { lignes << ALigne; });
    OptionsLibrairies.trace.actif = true;
    TracesCalculateur()->SetTracesActives(MasqueTrace(tcMinimisationPermanence));
    m->Minimiser(0, Creer<TSuiveurEssai>().get(), true, false);
    TracesCalculateur()->SetTracesActives(0);
    OptionsLibrairies.trace.actif = actif;
    // The capturing sink refers to a local list, so the former sink must be back before this test
    // returns.
    DefinirSortieDebogueur(ancienne);
    const QString texte = lignes.join(u'\n');
    const uint32_t mobile = Mobiles[0];
    // The lines tell one story: place 1 holds 4 classes, pass 1 succeeds with its single course,
    // pass 2 treats it again without success, and the count at place 1 goes from 4 to 3.
    for (const QString &attendu :
         {QStringLiteral("--PLACES PAR NB ENTITES EN PERMANENCE DECROISSANT-"),
          QStringLiteral("Place1 J0 PDJ1 N4"), QStringLiteral("-------COURS A TRAITER-------"),
          QStringLiteral("Cours n°%1 duree1 CoursSimple").arg(mobile),
          QStringLiteral("  SUCCES OPTIM Passe 1 Récurs 1 Compteur 1 CompteurReussite 1 Cours n°%1")
              .arg(mobile),
          QStringLiteral(" ===== 1 SUCCES sur 1 traités parmi 1 Passe 1 Récurs 1 ======"),
          QStringLiteral(" ===== 0 SUCCES sur 1 traités parmi 1 Passe 2"),
          QStringLiteral(" ++++ Place:1 Avant:4 Après:3 ++++")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n"
                                             << texte.toStdString();
}
