/*
 * Runs the timetable optimiser on small bases and checks both the gain and the state it leaves
 * behind. The fixture places courses through Faux and marks them as extracted, then prepares the
 * statistics engine, its parameters and the optimiser, in that order. Whole runs check that gaps
 * close, that an interruption falls back on the last kept move, and that levels and markers return
 * to their former values. The other tests take the parts separately: the comparison of criteria,
 * the order in which courses are tried, and the loop driven by an outside evaluator.
 */
#include "calc/optimisation/OptimiseurTav.h"

#include "calc/resolution/ResolutionEssai.h"

#include "calc/contraintes/DefViolations.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/OptimiseurEvaluateur.h"
#include "calc/optimisation/MoteurStatistiques.h"

#include <limits>
#include <random>
#include <vector>

namespace {

using G = TypeGenreRessource;

// Counts the polls and stops from the one asked; keeps the rows at each kept move.
class TProgressionOptimEssai : public TObjetInterfacable, public IProgressionOptimiseur {
    TAV_INTERFACES(TProgressionOptimEssai, TObjetInterfacable, IProgressionOptimiseur,
                   IInterruptible)
public:
    TProgressionOptimEssai() : TObjetInterfacable(true) {}
    int64_t Sondages = 0;
    int64_t ArretAuSondage = -1; // -1: never
    std::function<void()> SurModification;
    QStringList Textes;
    int32_t Modifications = 0;

    // With ArretAuSondage at n, the first n polls answer no and the later ones yes: 0 stops at the
    // first poll. The answer stays yes from then on, so code that polls again while unwinding gets
    // the same reply.
    bool InterruptionDemandee() override {
        ++Sondages;
        return ArretAuSondage >= 0 && Sondages > ArretAuSondage;
    }
    void AfficherTexte(const QString &ATexte) override { Textes << ATexte; }
    void SetPosition(int32_t) override {}
    void SetMinimum(int32_t) override {}
    void SetMaximum(int32_t) override {}
    void Avancer(int32_t) override {}
    // SurModification runs inside the notification, so it sees the rows as they stand when the
    // move is kept.
    void NotifierModification() override {
        ++Modifications;
        if (SurModification) SurModification();
    }
};

struct TOptimiseurTavEssai : TResolutionEssai {
    TMoteurStatistiques *Moteur = nullptr;

    // The row is read again after Placer, because writing back an earlier copy would undo the
    // placement. The extraction mark is needed as well: the optimiser passes over courses without
    // it.
    void Poser(uint32_t ACours, uint32_t APlace) {
        Faux->Placer(TypeDateEffet(), ACours, APlace, TypeGenrePeriode::SemaineAB, 0, Annee, {});
        TypeCours r = Ligne(ACours);
        r.EstExtrait = true;
        Base->XiCours->Modifier(ACours, r);
    }
    // The whole day (five places) is a morning: its gaps count. Gaps weigh for teachers
    // and classes; the engine prepared after the rows.
    TPtr<TOptimiseurTav> Optimiseur(IProgressionOptimiseur *AProgression = nullptr) {
        // Start and end are equal, which makes the half-board zone empty; at 5 it falls after the
        // last place of the day.
        Base->ParametresGrille->SetDebutDemiPension(5);
        Base->ParametresGrille->SetFinDemiPension(5);
        Ouvrir();
        InitialiserMoteurStatistiques(*Base, false);
        Moteur = MoteurStatistiques(*Base);
        TypeParametresOptimisation p;
        for (G g : {G::Professeur, G::Classe}) {
            p[g].CoefTrous = 1;
            p[g].CoefPerteQualite = 100;
        }
        Moteur->SetParametres(p);
        TPtr<TOptimiseurTav> o = Creer<TOptimiseurTav>(*Base, AProgression);
        o->SetMoteurStats(*Moteur);
        o->InitialiserStatistiques(Annee);
        // Gaps are the single criterion for teachers: the comparison ends at the first tcoAucun.
        o->FChoixOptim[ttoProfs] = {tcoTrous, tcoAucun, tcoAucun};
        return o;
    }
    // Measures the rows as they are now, so it can be called before and after a run. Moteur is set
    // by Optimiseur(), which has to come first.
    TypeStatistique Stats(uint32_t AProf) {
        TypeStatistique s;
        Moteur->CalculerStatsRessource(Annee, G::Professeur, AProf, s);
        return s;
    }
    bool TousPlaces(const std::vector<uint32_t> &ACours) const {
        for (uint32_t c : ACours)
            if (Ligne(c).Etat != Pose) return false;
        return true;
    }
};

} // namespace

// A teacher's day 0 holds a two-place (two-hour) gap; one course may only be at places 3
// and 4. Optimising all teachers, or that teacher alone, closes the gap within the
// constraints, nothing left unplaced or overlapping.
TEST_F(TOptimiseurTavEssai, UnTrouDeDeuxHeuresEstFerme) {
    for (const bool seul : {false, true}) {
        SCOPED_TRACE(seul ? "one teacher" : "all teachers");
        // Each variant starts from a clean base, since the first run has already closed the gap.
        Recommencer();
        uint32_t prof = 0;
        std::vector<uint32_t> cours;
        Construire([&] {
            prof = Prof(QStringLiteral("Martin"));
            const uint32_t classe = Classe(QStringLiteral("6A"));
            for (uint32_t place : {0u, 1u, 4u}) {
                cours.push_back(CoursDe({{GProf, prof}, {GClasse, classe}}));
                Poser(cours.back(), place);
            }
            // No single move closes the gap. With this course at 3, the others at 0 and 1 still
            // leave place 2 empty; moving the course at 0 to 2 as well gives 1, 2, 3. The search
            // therefore has to combine at least two moves.
            Ouvertes(cours[2], {3, 4});
        });
        const TPtr<TOptimiseurTav> o = Optimiseur();
        const TypeStatistique avant = Stats(prof);
        // With no week analysed, the next check would compare 0 with 0 and pass for nothing.
        ASSERT_GT(avant.NbCycles, 0);
        ASSERT_EQ(avant.DureeTrous(), 2u * uint32_t(avant.NbCycles)); // each week analysed
        const int64_t scoreAvant = Moteur->CalculerScoreRessource(Annee, G::Professeur, prof);
        const uint8_t marqueur = MarqueurCalcul;

        // The last argument names the teacher when one alone is optimised, and is 0 for all
        // teachers.
        EXPECT_TRUE(o->Optimiser(TypeDateEffet(), Annee,
                                 seul ? roOptimisationCoursUnProf : roOptimisationCoursDesProfs,
                                 false, seul ? prof : 0));
        EXPECT_EQ(Stats(prof).DureeTrous(), 0u);
        // A lower score is a better one, while the gain reported by the optimiser is positive.
        EXPECT_LT(Moteur->CalculerScoreRessource(Annee, G::Professeur, prof), scoreAvant);
        EXPECT_GT(o->GainProfs(), 0);
        EXPECT_GT(o->Compteurs().Deplaces, 0);
        EXPECT_TRUE(TousPlaces(cours));
        EXPECT_TRUE(SansChevauchement(*Base));
        const uint32_t p = Ligne(cours[2]).Place;
        EXPECT_TRUE(p == 3 || p == 4) << p;
        // The brackets are closed again.
        EXPECT_EQ(MarqueurCalcul, marqueur);
        // The resolution level and the current use are shared state: left raised, they would
        // affect whatever runs next.
        EXPECT_EQ(Faux->NiveauResolution, 0);
        EXPECT_EQ(NiveauDeResolutionOptimisation().UsageEnCours(), roAucun);
        // The criterion follows the accepted moves.
        EXPECT_EQ(o->ValeurCritereCourante(tcoTrous, ttoProfs).Numerateur, 0);
    }
}

// Nothing to improve: a timetable without placed courses, and one that is already
// gap-free, which ends once the deepening reaches the search's limit.
TEST_F(TOptimiseurTavEssai, SansAmeliorationPossibleLaCourseSArrete) {
    {
        const TPtr<TOptimiseurTav> o = Optimiseur();
        // The run returns true although it had nothing to do, so the result does not tell whether
        // anything improved; the counters do.
        EXPECT_TRUE(o->Optimiser(TypeDateEffet(), Annee, roOptimisationCoursDesProfs, false, 0));
        EXPECT_EQ(o->Compteurs().Passes, 0);
        EXPECT_EQ(Faux->NiveauResolution, 0);
    }
    Recommencer();
    Construire([&] {
        const uint32_t prof = Prof(QStringLiteral("Martin"));
        for (uint32_t place : {0u, 1u, 2u}) Poser(CoursDe({{GProf, prof}}), place);
    });
    const TPtr<TOptimiseurTav> o = Optimiseur();
    // Taken after Optimiseur(), so that the comparison covers the run alone and not its
    // preparation.
    const auto avant = Instantane();
    EXPECT_TRUE(o->Optimiser(TypeDateEffet(), Annee, roOptimisationCoursDesProfs, false, 0));
    // At least one pass is made before giving up, but the moves tried in it must all be undone.
    EXPECT_GE(o->Compteurs().Passes, 1);
    EXPECT_EQ(o->Compteurs().Deplaces, 0);
    EXPECT_EQ(Instantane(), avant);
}

// Stopped at a random poll, the rows equal those of the last kept move (or the start).
TEST_F(TOptimiseurTavEssai, UneInterruptionLaisseLeDernierEtatAccepte) {
    // The fixed seed makes the stopping points the same from one execution to the next.
    std::mt19937 alea(142);
    // Polls counted by the first run. The later runs draw their stopping point from 0 to this
    // number less one, so the latest possible stop falls on the last poll.
    int64_t sondages = 0;
    for (int essai = 0; essai < 6; ++essai) {
        Recommencer();
        std::vector<uint32_t> cours;
        Construire([&] {
            for (int t = 0; t < 3; ++t) {
                const uint32_t prof = Prof(QStringLiteral("P%1").arg(t));
                // With five places a day, each teacher has a three-hour gap on both days: places 1
                // to 3 on day 0 and 6 to 8 on day 1.
                for (uint32_t place : {0u, 4u, 5u, 9u}) {
                    cours.push_back(CoursDe({{GProf, prof}}));
                    Poser(cours.back(), place);
                }
            }
        });
        const TPtr<TProgressionOptimEssai> progression = Creer<TProgressionOptimEssai>();
        const TPtr<TOptimiseurTav> o = Optimiseur(progression.get());
        // Until a move is kept, the state to fall back on is the starting one.
        auto dernier = Instantane();
        progression->SurModification = [&] { dernier = Instantane(); };
        // A first run counts the polls of an uninterrupted optimisation; the others stop
        // at one of them.
        if (essai > 0)
            progression->ArretAuSondage =
                std::uniform_int_distribution<int64_t>(0, sondages - 1)(alea);
        SCOPED_TRACE(progression->ArretAuSondage);
        // An interrupted run returns true as well: stopping early is not treated as a failure.
        EXPECT_TRUE(o->Optimiser(TypeDateEffet(), Annee, roOptimisationCoursDesProfs, false, 0));
        EXPECT_EQ(Instantane(), dernier);
        EXPECT_TRUE(TousPlaces(cours));
        EXPECT_TRUE(SansChevauchement(*Base));
        EXPECT_EQ(Faux->NiveauResolution, 0);
        if (essai == 0) {
            sondages = progression->Sondages;
            // Zero polls would make the next draw run from 0 to -1, an invalid range for the
            // distribution.
            ASSERT_GT(sondages, 0);
            // Several kept moves are needed for an interruption to be able to fall between two of
            // them.
            EXPECT_GT(progression->Modifications, 1);
            EXPECT_EQ(progression->Textes.value(0), QStringLiteral("Niveau 1   1ère passe"));
        }
    }
}

// The judge: only the optimisation kinds are judged; the criteria compare positions 1 and 2
// up to the first tcoAucun, free half-days counting as better unless courses are spread.
TEST_F(TOptimiseurTavEssai, CriteresDeLaListeDePriorite) {
    const TPtr<TOptimiseurTav> o = Optimiseur();
    EXPECT_TRUE(o->EstUneAmelioration({}, Annee)); // no run: kind roAucun

    // All four sets share the same number of weeks and resources, so a verdict depends only on the
    // one total raised in the set compared with ref.
    TypeStatsGlobales ref{}, plusDeTrous{}, plusDeDJ{}, plusDIsoles{};
    for (TypeStatsGlobales *s : {&ref, &plusDeTrous, &plusDeDJ, &plusDIsoles}) {
        (*s)[size_t(G::Professeur)].CumulNbCycles = 4;
        (*s)[size_t(G::Professeur)].CumulNombreElementsAnalyses = 1;
    }
    plusDeTrous[size_t(G::Professeur)].CumulDureeTrousReliquats = 3;
    plusDeDJ[size_t(G::Professeur)].CumulDemiJoursQuinzaine = 2;
    plusDIsoles[size_t(G::Professeur)].CumulCoursIsoles = 1;
    const struct {
        const char *nom;
        TypeListePrioOptim liste;
        bool etaler;
        const TypeStatsGlobales *nouv;
        bool ok;
    } cas[] = {
        {"more gaps at rank 1", {tcoTrous, tcoAucun, tcoAucun}, false, &plusDeTrous, false},
        {"more gaps at rank 2", {tcoIsoles, tcoTrous, tcoAucun}, false, &plusDeTrous, false},
        {"rank 3 never compared", {tcoIsoles, tcoDJLibres, tcoTrous}, false, &plusDeTrous, true},
        {"tcoAucun first accepts", {tcoAucun, tcoTrous, tcoTrous}, false, &plusDeTrous, true},
        {"more free half-days", {tcoDJLibres, tcoAucun, tcoAucun}, false, &plusDeDJ, true},
        {"more free half-days when spreading",
         {tcoDJLibres, tcoAucun, tcoAucun},
         true,
         &plusDeDJ,
         false},
        {"more isolated courses", {tcoTrous, tcoIsoles, tcoAucun}, false, &plusDIsoles, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        o->FChoixOptim[ttoProfs] = c.liste;
        // The same increase in free half-days is accepted or refused by this flag alone: when
        // courses are to be spread, more of them is a loss.
        Moteur->Params[G::Professeur].MinimiserDJLibres = c.etaler;
        EXPECT_EQ(o->CriteresNonDegrades(ttoProfs, G::Professeur, ref, *c.nouv), c.ok);
    }
}

TEST(OptimiseurTav, FractionsDeCriteres) {
    // Near the 64-bit limit, the cross products overflow an int64_t and a double cannot tell the
    // two fractions apart: with g for this value, g * (g - 2) is just one less than (g - 1) * (g -
    // 1). The comparison has to be exact to find the sign.
    constexpr int64_t grand = std::numeric_limits<int64_t>::max() / 2;
    const struct {
        TypeValeurCritere a, b;
        int32_t signe;
    } cas[] = {
        {{1, 3}, {2, 6}, 0},
        {{1, 3}, {1, 4}, 1},
        {{0, 0}, {0, 5}, 0},  // no week: 0
        {{7, 0}, {1, 5}, -1}, // no week: 0
        {{grand, grand - 1}, {grand - 1, grand - 2}, -1},
        {{-1, -2}, {1, 2}, 0},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(c.a.Comparer(c.b), c.signe);
        // Swapping the operands must reverse the sign, which also tests a zero or negative
        // denominator on either side.
        EXPECT_EQ(c.b.Comparer(c.a), -c.signe);
    }
    TypeStatsGlobales s{};
    TypeCumulStats &p = s[size_t(G::Professeur)];
    p.CumulNbCycles = 8;
    p.CumulNombreElementsAnalyses = 2;
    p.CumulDureeTrousHeuresPleines = 4;
    p.CumulDureeTrousReliquats = 3;
    p.CumulCoursIsoles = 5;
    p.CumulDemiJoursQuinzaine = 6;
    p.CumulNbCoursSemblablesMemeHoraire = 1;
    s[size_t(G::Classe)].CumulCoursIsoles = 9;
    // Totals are multiplied by the number of resources and set over the number of weeks. With 2 as
    // last argument the whole hours drop out, leaving 3 * 2 = 6 over 8; with 0 they count, giving
    // (4 + 3) * 2 = 14 over 8.
    EXPECT_EQ(ValeurCritere(s, tcoTrous, ttoProfs, 2), (TypeValeurCritere{6, 8}));
    EXPECT_EQ(ValeurCritere(s, tcoTrous, ttoProfs, 0), (TypeValeurCritere{14, 8}));
    EXPECT_EQ(ValeurCritere(s, tcoIsoles, ttoProfs, 1), (TypeValeurCritere{10, 8}));
    EXPECT_EQ(ValeurCritere(s, tcoDJLibres, ttoProfs, 1), (TypeValeurCritere{12, 8}));
    EXPECT_EQ(ValeurCritere(s, tcoMemesHoraires, ttoProfs, 1), (TypeValeurCritere{2, 8}));
    EXPECT_EQ(ValeurCritere(s, tcoAucun, ttoProfs, 1), (TypeValeurCritere{0, 8}));
    // Nine isolated courses give 0 here, because the classes have neither resources nor weeks
    // counted; 0 over 0 then compares as zero.
    EXPECT_EQ(ValeurCritere(s, tcoIsoles, ttoClasses, 1), (TypeValeurCritere{0, 0}));
}

// Placed ordinary courses of the extraction only, by decreasing score of their teachers,
// equal totals by decreasing number.
TEST_F(TOptimiseurTavEssai, CoursLesPlusMalServisDAbord) {
    uint32_t troue = 0, autre = 0, seul = 0, nonExtrait = 0, nonPlace = 0;
    Construire([&] {
        const uint32_t p1 = Prof(QStringLiteral("Martin")), p2 = Prof(QStringLiteral("Durand"));
        troue = CoursDe({{GProf, p1}});
        Poser(troue, 0);
        autre = CoursDe({{GProf, p1}});
        // Places 0 and 3 give Martin a two-hour gap, so both his courses come before Durand's,
        // whose courses at 5 and 6 touch.
        Poser(autre, 3);
        seul = CoursDe({{GProf, p2}});
        Poser(seul, 5);
        nonExtrait = CoursDe({{GProf, p2}});
        Poser(nonExtrait, 6);
        // Poser marks a course as extracted, so the mark has to be taken off afterwards to get a
        // placed course outside the extraction.
        TypeCours r = Ligne(nonExtrait);
        r.EstExtrait = false;
        Base->XiCours->Modifier(nonExtrait, r);
        nonPlace = CoursDe({{GProf, p2}});
    });
    const TPtr<TOptimiseurTav> o = Optimiseur();
    const TypeListeCardinal l =
        o->CoursAOptimiserTries(Annee, roOptimisationCoursDesProfs, o->EvaluationCourante(), {});
    // The two courses of Martin tie on score; autre was created later, has the higher number and
    // so comes first.
    EXPECT_EQ(l, (TypeListeCardinal{autre, troue, seul}));
    // Courses in the last argument are left out, and the order of the others does not change.
    const TypeListeCardinal sansAutre = o->CoursAOptimiserTries(Annee, roOptimisationCoursDesProfs,
                                                                o->EvaluationCourante(), {autre});
    EXPECT_EQ(sansAutre, (TypeListeCardinal{troue, seul}));
    (void)nonPlace;
}

namespace {

// Offers one course and accepts the first trial only.
class TPermanencesEssai : public TObjetInterfacable, public IOptimiseurEvaluateur {
    TAV_INTERFACES(TPermanencesEssai, TObjetInterfacable, IOptimiseurEvaluateur)
public:
    TPermanencesEssai() : TObjetInterfacable(true) {}
    uint32_t Cours = 0;
    TypeDomaine Domaine;
    int32_t Jugements = 0;
    ISuiveurTraitement *GetSuiveur() override { return nullptr; }
    TypeDomaine GetDomaine() override { return Domaine; }
    int32_t NombreCoursATraiter() override { return 1; }
    bool Modifie(bool) override { return false; }
    // AIndice is the caller's cursor: the first call hands out the course and moves it to 1, the
    // next returns 0 to end the round and sets it back, so another round can begin.
    uint32_t CoursSuivant(int32_t &AIndice, bool, bool) override {
        if (AIndice > 0) {
            AIndice = 0;
            return 0;
        }
        ++AIndice;
        return Cours;
    }
    // Proposes no place of its own: it answers false and sets the cursor to -1.
    bool PlaceEntre(int32_t &AIndice, uint32_t &, uint32_t, uint32_t) override {
        AIndice = -1;
        return false;
    }
    bool Reevaluer() override { return true; }
    // The counter rises before the comparison, so the first judgement accepts and the later ones
    // refuse. The test can then expect one kept move, with further trials undone.
    bool Ameliore() override { return ++Jugements == 1; }
};

} // namespace

// The study-period mode runs the evaluator-driven loop inside the optimiser's brackets: the
// move the evaluator accepts is kept, the list kind and the deferred processing given back.
TEST_F(TOptimiseurTavEssai, PermanencesParLaBoucleDeLEvaluateur) {
    uint32_t cours = 0;
    Construire([&] {
        cours = CoursDe({{GProf, Prof(QStringLiteral("Martin"))}});
        Poser(cours, 0);
        // The row is read after Poser, so that setting DansDomaine keeps the placement.
        TypeCours r = Ligne(cours);
        r.DansDomaine = true;
        Base->XiCours->Modifier(cours, r);
    });
    const TPtr<TOptimiseurTav> o = Optimiseur();
    const TPtr<TPermanencesEssai> source = Creer<TPermanencesEssai>();
    source->Cours = cours;
    source->Domaine = Annee;
    std::vector<std::pair<int32_t, bool>> differe;
    // Records the calls in order, as pairs of list kind and start or end.
    CrochetsAffichage().TraitementDiffere = [&](int32_t AGenre, bool ADebut) {
        differe.emplace_back(AGenre, ADebut);
    };
    // A value other than the 7 used during the run, so that a missing restoration would show.
    GenreListeCourante = 3;
    EXPECT_TRUE(o->LancerOptimisationPermanences(TypeDateEffet(), *source, false));
    // The hook is shared by the process and captures a local vector by reference; left in place,
    // it would write to a dead object in a later test.
    CrochetsAffichage().TraitementDiffere = nullptr;
    EXPECT_GE(source->Jugements, 1);
    // The kept move must have taken the course away from its starting place.
    EXPECT_NE(Ligne(cours).Place, 0u);
    EXPECT_EQ(Ligne(cours).Etat, Pose);
    EXPECT_EQ(GenreListeCourante, 3);
    // Exactly one start and one end for kind 7: an end left out would keep the processing
    // deferred.
    EXPECT_EQ(differe, (std::vector<std::pair<int32_t, bool>>{{7, true}, {7, false}}));
}
