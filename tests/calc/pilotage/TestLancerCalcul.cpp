/*
 * Runs whole placement calculations on small schools whose outcome can be counted in advance,
 * since a teacher has ten places, and compares the base, the phases told and the locks with that
 * count. A test that runs a calculation builds its courses first, then calls OuvrirPilotage, and
 * only then launches through Lancer, LancerCalculSauvegardeCourants or a TCalculCours of its own.
 * Driving TCalculCours directly gives access to what a launch hides: limits, urgencies, neighbours
 * and the failure flag. The display hooks and the placement options outlive a test, so whatever a
 * test puts there has to be reset. The last two tests check plain computations and need no base.
 */
#include "calc/pilotage/PilotageEssai.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/pilotage/CriteresBoucle.h"

#include "core/objets/MessagesTest.h"
#include "core/options/OptionsLibrairies.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/tables/index/GestionCourant.h"

#include <algorithm>

namespace {

// Adds to the piloting fixture a launcher that keeps the run's counters, and two school builders:
// one where teachers and classes constrain each other, one where only the teacher's own places
// count.
struct TLancerCalculEssai : TPilotageEssai {
    TypeCompteursCalcul Compteurs;
    // A test may leave in this hook a lambda that refers to its own local variables. Emptying it
    // here, even after a failed assertion, keeps a later run from calling into variables that are
    // gone.
    void TearDown() override {
        CrochetsAffichage().CachesGraphiques = {};
        TPilotageEssai::TearDown();
    }
    // Each launch passes the fixture's Compteurs, so a test can read the run's figures once this
    // returns. The progress object may be null.
    void Lancer(IProgressionCalculCours *AProgression, TypeOptionsLancerCalcul AOptions = 0) {
        LancerCalcul(*Base, TypeDateEffet(), AProgression, AOptions, {}, &Compteurs);
    }
    // AProfs teachers and AClasses classes, each pair met AFois times: a full timetable exists
    // while no teacher or class has more than ten courses.
    std::vector<uint32_t> Grille(int AProfs, int AClasses, int AFois) {
        // Grille(3, 3, 3) gives 27 courses, nine per teacher and nine per class, so it stays under
        // the limit of ten.
        std::vector<uint32_t> cours;
        Construire([&] {
            std::vector<uint32_t> profs, classes;
            for (int i = 0; i < AProfs; ++i) profs.push_back(Prof(QStringLiteral("P%1").arg(i)));
            for (int j = 0; j < AClasses; ++j)
                classes.push_back(Classe(QStringLiteral("C%1").arg(j)));
            // The repetition is the outer loop, so the courses of one pair are spread over the
            // creation order instead of following each other.
            for (int f = 0; f < AFois; ++f)
                for (uint32_t p : profs)
                    for (uint32_t c : classes)
                        cours.push_back(CoursExtrait({{GProf, p}, {GClasse, c}}));
        });
        return cours;
    }
    // ANombre courses of one teacher each, for ANombreProfs teachers.
    std::vector<uint32_t> CoursIndependants(int ANombreProfs, int ANombre) {
        // With a teacher as the only resource, courses of different teachers never compete. The
        // outcome is simple arithmetic: up to ten courses per teacher all fit, and the eleventh
        // cannot. The numbers come back teacher by teacher, in creation order.
        std::vector<uint32_t> cours;
        Construire([&] {
            for (int i = 0; i < ANombreProfs; ++i) {
                const uint32_t p = Prof(QStringLiteral("P%1").arg(i));
                for (int k = 0; k < ANombre; ++k) cours.push_back(CoursExtrait({{GProf, p}}));
            }
        });
        return cours;
    }
};

} // namespace

// A timetable exists for these 27 courses, so the run must place all of them, and do so without a
// progress object to talk to.
TEST_F(TLancerCalculEssai, PlaceUnEmploiDuTempsCompletSansProgression) {
    const std::vector<uint32_t> cours = Grille(3, 3, 3);
    OuvrirPilotage();
    Lancer(nullptr);
    for (uint32_t c : cours) EXPECT_EQ(Ligne(c).Etat, Pose) << c;
    EXPECT_TRUE(SansChevauchement(*Base));
    // This second calculation is never executed. It only serves to ask for a diagnosis of the
    // placed courses, which must find nothing to report.
    TCalculCours verification(*Base, TypeDateEffet(), nullptr, 0, {});
    EXPECT_TRUE(verification.DiagnostiquerCoursPlaces({}).isEmpty());
    EXPECT_EQ(Faux->VerrouCompactage, 0);
    EXPECT_EQ(Faux->VerrouAnnulations, 0);
}

// Eleven courses for ten places: whatever the options, exactly one course fails, the other ten are
// placed, and the failure carries a definite reason.
TEST_F(TLancerCalculEssai, UnCoursDeTropResteSeulEnEchecAvecUneRaison) {
    struct Cas {
        const char *nom;
        TypeOptionsLancerCalcul options;
        // Whether the run is expected to announce the solver phase. Checking the places alone must
        // not start it; both ways of resolving failures must.
        bool resoluteur;
    };
    const Cas cas[] = {
        {"vérif++", OptionCalculVerifierPlaces, false},
        {"résoluteur intégré", OptionCalculResoudreEchecs, true},
        {"résoluteur par niveaux", OptionCalculResoudreEchecs | OptionCalculResolutionParNiveaux,
         true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case needs a new base, because the previous run left its courses placed. SetUp is
        // called again by hand to attach the fixture to that base and put the options back to
        // their defaults.
        Base = CreerBaseEcoleEssai();
        TPilotageEssai::SetUp();
        const std::vector<uint32_t> cours = CoursIndependants(1, 11);
        OuvrirPilotage();
        TPtr<TProgressionCalculEssai> suivi = Creer<TProgressionCalculEssai>();
        Lancer(suivi.get(), c.options);
        int echecs = 0;
        for (uint32_t n : cours)
            if (Ligne(n).Etat == EnEchec) {
                ++echecs;
                EXPECT_NE(Ligne(n).RaisonEchec, Indetermine);
            }
        EXPECT_EQ(echecs, 1);
        EXPECT_EQ(NombreDansEtat(Pose), 10);
        EXPECT_TRUE(SansChevauchement(*Base));
        // The run must finish without asking the user anything; if it did ask, the questions are
        // printed with the failure.
        EXPECT_TRUE(suivi->Questions.isEmpty()) << suivi->Questions.join(u'\n').toStdString();
        EXPECT_EQ(suivi->AVu(epcCalculResoluteur), c.resoluteur);
        // A course left in failure does not prevent the final optimisation, unlike a run launched
        // with the stop at the first failure.
        EXPECT_TRUE(suivi->AVu(epcCalculOptimisation));
    }
}

// One teacher has a course too many and another has three easy ones. Only the failure count is
// checked, not how many courses were placed, since that depends on when the failure is met.
TEST_F(TLancerCalculEssai, ArretAuPremierEchecSansOptimisationFinale) {
    std::vector<uint32_t> cours;
    Construire([&] {
        const uint32_t p = Prof(QStringLiteral("Seul"));
        for (int k = 0; k < 11; ++k) cours.push_back(CoursExtrait({{GProf, p}}));
        const uint32_t autre = Prof(QStringLiteral("Autre"));
        for (int k = 0; k < 3; ++k) cours.push_back(CoursExtrait({{GProf, autre}}));
    });
    OuvrirPilotage();
    TPtr<TProgressionCalculEssai> suivi = Creer<TProgressionCalculEssai>();
    Lancer(suivi.get(), OptionCalculArretPremierEchec);
    EXPECT_EQ(NombreDansEtat(EnEchec), 1);
    // The stop ends the run before an exhausted list could reach the final optimisation.
    EXPECT_FALSE(suivi->AVu(epcCalculOptimisation));
    // Even a run cut short announces its end, and does so last.
    EXPECT_EQ(suivi->Phases.back(), std::make_pair(epcFinCalcul, true));
}

// Checks the counts over a father with two children and a simple course, then how the children's
// extraction follows their father's.
TEST_F(TLancerCalculEssai, StatistiquesEtExtractionDesFils) {
    uint32_t pere = 0, fils1 = 0, fils2 = 0, simple = 0;
    Construire([&] {
        const uint32_t p = Prof(QStringLiteral("Martin"));
        simple = CoursExtrait({{GProf, p}});
        pere = Pere(1, Annee);
        fils1 = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
        fils2 = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
        // Father and children get different states and flags on purpose. If the two unplaced
        // children were counted, the total of courses to place would be 3 instead of 1.
        for (uint32_t n : {pere, fils1, fils2}) {
            TypeCours r = Base->XiCours->GetExistant(n);
            r.DansDomaine = true;
            r.EstExtrait = n == pere;
            r.Etat = n == pere ? Pose : APoser;
            Base->XiCours->Modifier(n, r);
        }
    });
    TypeStatistiquesPlacement s;
    StatistiquesPlacement(*Base, s);
    // Children never count; the father is extracted and placed, the simple course to place.
    EXPECT_EQ(s.Extraits, 2u);
    // Of the two extracted courses the father is already placed, so only the simple one remains.
    EXPECT_EQ(s.ResteExtraits, 1u);
    EXPECT_EQ(s.ExtraitsParEtat, (std::array<uint32_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(s.Tous, (std::array<uint32_t, 4>{0, 0, 1, 1}));
    struct Cas {
        bool pereExtrait, valeur, attendu;
    };
    // The children end up extracted only if the father is extracted and the value asked is true.
    // The order of the cases matters: the first raises the flags, so the second shows them being
    // lowered.
    for (const Cas &c : {Cas{true, true, true}, Cas{true, false, false}, Cas{false, true, false}}) {
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.EstExtrait = c.pereExtrait;
        Base->XiCours->Modifier(pere, r);
        MarquerExtractionCoursFils(*Base, c.valeur);
        EXPECT_EQ(Ligne(fils1).EstExtrait, c.attendu) << c.pereExtrait << c.valeur;
        EXPECT_EQ(Ligne(fils2).EstExtrait, c.attendu) << c.pereExtrait << c.valeur;
    }
    (void)simple;
}

// Follows three fathers through the preparation and the end of a calculation: one whose teacher is
// taken over by a child, one whose teacher is in no child, and one like the second but not
// extracted at the start.
TEST_F(TLancerCalculEssai, LesPeresNonRepartisSortentDeLExtractionLeTempsDuCalcul) {
    uint32_t reparti = 0, nonReparti = 0, nonExtrait = 0;
    std::vector<uint32_t> fils;
    Construire([&] {
        const uint32_t p1 = Prof(QStringLiteral("Martin"));
        const uint32_t p2 = Prof(QStringLiteral("Durand"));
        // Its teacher is in a child: the children take him over.
        reparti = Pere(1, Annee);
        Lier(reparti, GProf, p1);
        fils.push_back(Fils(reparti, TypeGenrePeriode::SemaineAB, 0, 1));
        Lier(fils.back(), GProf, p1);
        // Its teacher is in no child.
        nonReparti = Pere(1, Annee);
        Lier(nonReparti, GProf, p2);
        fils.push_back(Fils(nonReparti, TypeGenrePeriode::SemaineAB, 0, 1));
        nonExtrait = Pere(1, Annee);
        Lier(nonExtrait, GProf, p2);
        // Both children start extracted, so that their flags found lowered after the preparation
        // are its doing.
        for (uint32_t n : {reparti, nonReparti, nonExtrait, fils[0], fils[1]}) {
            TypeCours r = Base->XiCours->GetExistant(n);
            r.EstExtrait = n != nonExtrait;
            Base->XiCours->Modifier(n, r);
        }
    });
    int selections = 0, actualisations = 0;
    CrochetsAffichage().AppliquerSelectionCoursEnAttente = [&] { ++selections; };
    CrochetsAffichage().ActualiserApresExtractionCours = [&] { ++actualisations; };
    TypeEnsembleCardinal sortis;
    PreparerCalculCoursExtraits(*Base, sortis);
    // The set names just the courses the preparation took out. The father that was not extracted
    // stays off the list, otherwise the end of the calculation would extract a course the user had
    // not chosen.
    EXPECT_EQ(sortis.Items(), (TCardinalDynArray{nonReparti}));
    EXPECT_TRUE(Ligne(reparti).EstExtrait);
    EXPECT_FALSE(Ligne(nonReparti).EstExtrait);
    EXPECT_FALSE(Ligne(nonExtrait).EstExtrait);
    for (uint32_t f : fils) EXPECT_FALSE(Ligne(f).EstExtrait);
    EXPECT_EQ(selections, 1);

    struct Cas {
        bool annule, fils, attenduFilsReparti;
    };
    // The children are extracted afterwards only if the option asks for it and the run was not
    // cancelled. The father taken out comes back in all three cases, cancelled or not.
    for (const Cas &c :
         {Cas{false, true, true}, Cas{false, false, false}, Cas{true, true, false}}) {
        // Each case works on its own copy of the set, and starts with the children's flags
        // lowered.
        TypeEnsembleCardinal s = sortis;
        MarquerExtractionCoursFils(*Base, false);
        ExtractionCoursFilsApresCalcul = c.fils;
        TerminerCalculCoursExtraits(*Base, s, c.annule);
        EXPECT_TRUE(Ligne(nonReparti).EstExtrait) << c.annule << c.fils;
        EXPECT_EQ(Ligne(fils[0]).EstExtrait, c.attenduFilsReparti) << c.annule << c.fils;
        EXPECT_FALSE(Ligne(nonExtrait).EstExtrait);
        // Takes the father out again, so that the next case proves its return instead of finding
        // the flag already raised.
        TypeCours r = Base->XiCours->GetExistant(nonReparti);
        r.EstExtrait = false;
        Base->XiCours->Modifier(nonReparti, r);
    }
    // One refresh per ending, the cancelled one included: three cases, three calls.
    EXPECT_EQ(actualisations, 3);
    // The option and both hooks live outside the fixture and TearDown does not reset them. The
    // hooks also refer to this test's local counters.
    ExtractionCoursFilsApresCalcul = true;
    CrochetsAffichage().AppliquerSelectionCoursEnAttente = {};
    CrochetsAffichage().ActualiserApresExtractionCours = {};
}

// Reads the three locks from inside the run, through the interruption poll, then again once it is
// over.
TEST_F(TLancerCalculEssai, LesVerrousSontTenusToutLeCalcul) {
    CoursIndependants(1, 2);
    OuvrirPilotage();
    TPtr<TProgressionCalculEssai> progression = Creer<TProgressionCalculEssai>();
    std::vector<int32_t> pendant;
    // Every poll overwrites the sample, so the last one is kept. If the run never polled, the
    // vector would stay empty and the comparison below would fail.
    progression->Interrompre = [&] {
        pendant = {Faux->VerrouAnnulations, Faux->VerrouCoEnseignement, Faux->VerrouCompactage};
        return false;
    };
    Lancer(progression.get());
    EXPECT_EQ(pendant, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(Faux->VerrouAnnulations, 0);
    EXPECT_EQ(Faux->VerrouCoEnseignement, 0);
    EXPECT_EQ(Faux->VerrouCompactage, 0);
}

// Checks how the phases told by an undisturbed run fit together, and the order in which equally
// urgent courses are tried.
TEST_F(TLancerCalculEssai, PhasesDansLOrdreEtUrgencesEgalesParNumero) {
    const std::vector<uint32_t> cours = CoursIndependants(4, 3);
    OuvrirPilotage();
    TPtr<TProgressionCalculEssai> suivi = Creer<TProgressionCalculEssai>();
    Lancer(suivi.get());
    ASSERT_FALSE(suivi->Phases.empty());
    EXPECT_EQ(suivi->Phases.front(), std::make_pair(epcDebutCalcul, true));
    EXPECT_EQ(suivi->Phases.back(), std::make_pair(epcFinCalcul, true));
    // Every phase that begins ends before another begins, and the optimisation comes last.
    std::vector<TypeEtatProgressionCalcul> ouvertes;
    bool optimisationVue = false;
    for (const auto &[etat, debut] : suivi->Phases) {
        // The start and the end of the calculation are marks for the whole run, checked above, and
        // stay out of the pairing.
        if (etat == epcDebutCalcul || etat == epcFinCalcul) continue;
        if (debut) {
            EXPECT_FALSE(optimisationVue && etat == epcCalculPlacement);
            ouvertes.push_back(etat);
            optimisationVue |= etat == epcCalculOptimisation;
        } else {
            ASSERT_FALSE(ouvertes.empty());
            // The phases still open are kept as a stack: an end must name the phase opened last,
            // and none may remain open at the finish.
            EXPECT_EQ(ouvertes.back(), etat);
            ouvertes.pop_back();
        }
    }
    EXPECT_TRUE(ouvertes.empty());
    EXPECT_TRUE(optimisationVue);
    // Twelve look-alike courses over four free teachers: the same urgency, the number decides.
    std::vector<uint32_t> attendu = cours;
    std::sort(attendu.begin(), attendu.end());
    // Comparing the whole list also shows that each of the twelve courses was tried exactly once,
    // with no second attempt.
    EXPECT_EQ(suivi->CoursDansLOrdre, attendu);
    // Without the step-by-step option, no placement is announced one by one.
    EXPECT_TRUE(suivi->PasAPas.empty());
}

TEST_F(TLancerCalculEssai, PasAPasAnnonceChaqueCoursPlace) {
    std::vector<uint32_t> cours = CoursIndependants(2, 3);
    OuvrirPilotage();
    TPtr<TProgressionCalculEssai> suivi = Creer<TProgressionCalculEssai>();
    Lancer(suivi.get(), OptionCalculPasAPas);
    std::sort(cours.begin(), cours.end());
    // With the option on, each placed course is announced once, in ascending number because the
    // urgencies are equal.
    EXPECT_EQ(suivi->PasAPas, cours);
}

// Eight teachers with ten courses each fill all their places, 80 courses in all, and the run must
// get there with a single full re-placement.
TEST_F(TLancerCalculEssai, QuatreVingtsCoursUnSeulReplacementComplet) {
    CoursIndependants(8, 10);
    OuvrirPilotage();
    // This calculation only shows the starting limits for 80 courses. The launch below makes its
    // own run, and the counter checked afterwards comes from that one.
    TCalculCours calcul(*Base, TypeDateEffet(), nullptr, 0, {});
    calcul.InitialiserLimites();
    EXPECT_EQ(calcul.Limites.Limite1, 50u);
    EXPECT_EQ(calcul.Limites.Limite2, 0u);
    Lancer(nullptr);
    EXPECT_EQ(Compteurs.ReplacementsComplets, 1);
    EXPECT_EQ(NombreDansEtat(Pose), 80);
    EXPECT_TRUE(SansChevauchement(*Base));
}

// A limit update while a full re-placement is pending is a developer's error: with the
// assertion boxes on, it shows one and changes nothing, and the run still goes to its end.
TEST_F(TLancerCalculEssai, MAJLimitesEnAttenteSignaleeSansArreterLeCalcul) {
    CoursIndependants(2, 5);
    OuvrirPilotage();
    // Puts the assertion settings back when the scope is left, including when an ASSERT returns
    // early. It is declared before the change so that it saves the old values.
    const struct TRestauration {
        decltype(OptionsLibrairies.assertions) Anciennes = OptionsLibrairies.assertions;
        ~TRestauration() { OptionsLibrairies.assertions = Anciennes; }
    } restauration;
    OptionsLibrairies.assertions.OptionAssertThreadPrincipal = cAssertDialogue;
    TMessagesCaptures boites;
    TCalculCours calcul(*Base, TypeDateEffet(), nullptr, 0, {});
    calcul.InitialiserLimites();
    // Sets by hand the state in which a full re-placement is pending, which is when MAJLimites
    // must refuse to act.
    calcul.Limites.Fait = true;
    const TypeLimitesReevaluation avant = calcul.Limites;
    EXPECT_NO_THROW(calcul.MAJLimites());
    ASSERT_EQ(boites.Boites.size(), 1);
    EXPECT_TRUE(boites.Boites[0].Message.contains(QStringLiteral("MAJLimites")));
    EXPECT_TRUE(calcul.Limites.Fait);
    EXPECT_EQ(calcul.Limites.Limite1, avant.Limite1);
    EXPECT_EQ(calcul.Limites.Limite2, avant.Limite2);
    // The same object is then executed, to show that the refused update left it able to place all
    // ten courses.
    EXPECT_NO_THROW(calcul.Executer());
    EXPECT_EQ(NombreDansEtat(Pose), 10);
}

// Both interruptions stop at the first course and place nothing. What differs is the failure flag:
// it is set only when the attempt had already started.
TEST_F(TLancerCalculEssai, InterruptionAvantOuPendantLaPremiereTentative) {
    struct Cas {
        const char *nom;
        bool pendant; // else before the first attempt
        bool echec;
    };
    for (const Cas &c : {Cas{"avant", false, false}, Cas{"pendant", true, true}}) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        TResolutionEssai::SetUp();
        CoursIndependants(1, 3);
        OuvrirPilotage();
        TPtr<TProgressionCalculEssai> suivi = Creer<TProgressionCalculEssai>();
        TProgressionCalculEssai *s = suivi.get();
        const bool pendant = c.pendant;
        // During: the driver's own poll before the attempt passes, the solver's stop it.
        int sondages = 0;
        // Before: stops at the first poll made once a course has been announced. During: polls
        // count only from the moment the placement phase is seen, because the left operand
        // short-circuits the increment; the first one passes and the second stops the run.
        s->Interrompre = [s, pendant, &sondages] {
            if (!pendant) return !s->CoursDansLOrdre.empty();
            return s->AVu(epcCalculPlacement) && ++sondages > 1;
        };
        TCalculCours calcul(*Base, TypeDateEffet(), s, 0, {});
        calcul.Executer();
        EXPECT_EQ(calcul.Echec, c.echec);
        EXPECT_EQ(s->CoursDansLOrdre.size(), 1u);
        EXPECT_FALSE(s->AVu(epcCalculOptimisation));
        EXPECT_EQ(s->Phases.back(), std::make_pair(epcFinCalcul, true));
        EXPECT_EQ(NombreDansEtat(Pose), 0);
    }
}

// Makes a service step throw in the middle of a run and checks that everything the run took or
// suspended is given back, while the exception still reaches the caller.
TEST_F(TLancerCalculEssai, UneExceptionLibereLesVerrousEtRendLesAssouplissements) {
    const std::vector<uint32_t> cours = CoursIndependants(1, 3);
    TypeCours r = Base->XiCours->GetExistant(cours[0]);
    // A course already in failure gives the run a failure reason to change, which is the step
    // where the fake service is told to throw.
    r.Etat = EnEchec;
    Base->XiCours->Modifier(cours[0], r);
    OuvrirPilotage();
    TJeuDAssouplissements *jeu = JeuDAssouplissements(*Base);
    ASSERT_NE(jeu, nullptr);
    jeu->JeuActif = true;
    std::vector<bool> caches;
    CrochetsAffichage().CachesGraphiques = [&](bool ASuspendre) { caches.push_back(ASuspendre); };
    Faux->LeverDans = QStringLiteral("ModifierRaisonEchec");
    EXPECT_THROW(Lancer(nullptr), EEtapeRefusee);
    EXPECT_EQ(Faux->VerrouCompactage, 0);
    EXPECT_EQ(Faux->VerrouAnnulations, 0);
    EXPECT_EQ(Faux->VerrouCoEnseignement, 0);
    // The hook is called once to suspend the graphic caches and once to resume them, even though
    // the run ended by an exception.
    EXPECT_EQ(caches, (std::vector<bool>{true, false}));
    EXPECT_TRUE(JeuDAssouplissements(*Base)->JeuActif);
    EXPECT_EQ(TOptimisationsCoursPeres::DeBase(*Base).Compteur(), 0);
}

// The current row of the course table must be the same before and after a run, whether the run
// ends normally or throws, and no saved position may be left behind.
TEST_F(TLancerCalculEssai, LesCourantsDesTablesSontRendusMemeSurUneException) {
    const std::vector<uint32_t> cours = CoursIndependants(1, 3);
    OuvrirPilotage();
    const TPtr<TNetBase> net = Creer<TNetBase>();
    net->AffecterBaseXi(Base.get());
    TGestionCourant_ &courant = Base->XiCours->GestionCourant();
    // Starts from the last row because the poll below jumps to the first: with three courses, a
    // row that was not restored would show.
    ASSERT_TRUE(courant.AccederAuDernier());
    const uint32_t avant = courant.Numero();
    // A display that moves the row while the run goes on.
    TPtr<TProgressionCalculEssai> progression = Creer<TProgressionCalculEssai>();
    progression->Interrompre = [&] {
        courant.AccederAuPremier();
        return false;
    };
    LancerCalculSauvegardeCourants(*Base, TypeDateEffet(), progression.get(), 0, net.get());
    EXPECT_EQ(courant.Numero(), avant);
    EXPECT_EQ(courant.NombreSauvegardes(), 0);

    TypeCours r = Base->XiCours->GetExistant(cours[0]);
    r.Etat = EnEchec;
    Base->XiCours->Modifier(cours[0], r);
    Faux->LeverDans = QStringLiteral("ModifierRaisonEchec");
    EXPECT_THROW(LancerCalculSauvegardeCourants(*Base, TypeDateEffet(), nullptr, 0, net.get()),
                 EEtapeRefusee);
    EXPECT_EQ(courant.Numero(), avant);
    EXPECT_EQ(courant.NombreSauvegardes(), 0);
    // Detaches the base from the network object before both go out of scope.
    net->AffecterBaseXi(nullptr);
}

// The expected values follow 10 plus the number of courses whose urgency is zero or less, cut at
// the ceiling but never under 10. So 7 such courses give 17, 30 give 40 cut to 25, and a ceiling
// of 5 still gives 10.
TEST_F(TLancerCalculEssai, PeriodeDeReevaluationSelonLesUrgences) {
    const std::vector<uint32_t> cours = CoursIndependants(3, 10);
    OuvrirPilotage();
    struct Cas {
        int nonPositives;
        int32_t plafond;
        int32_t attendu;
    };
    for (const Cas &c : {Cas{0, 50, 10}, Cas{7, 50, 17}, Cas{30, 25, 25}, Cas{30, 5, 10}}) {
        OptionsPlacementAuto.delai_max_reevaluation = c.plafond;
        TCalculCours calcul(*Base, TypeDateEffet(), nullptr, 0, {});
        for (size_t i = 0; i < cours.size(); ++i)
            calcul.CarteUrgences.SetValue(cours[i], int(i) < c.nonPositives ? -int32_t(i) : 5);
        EXPECT_EQ(calcul.PeriodeReevaluation(), c.attendu) << c.nonPositives << " " << c.plafond;
    }
}

// The lowest value is the most urgent. Two courses share the value 3, ahead of 7 and 9, and the
// smaller number wins.
TEST_F(TLancerCalculEssai, ProchainCoursLePlusUrgentPuisLePlusPetitNumero) {
    const std::vector<uint32_t> cours = CoursIndependants(1, 4);
    OuvrirPilotage();
    TCalculCours calcul(*Base, TypeDateEffet(), nullptr, 0, {});
    calcul.CarteUrgences.SetValue(cours[0], 7);
    calcul.CarteUrgences.SetValue(cours[1], 3);
    calcul.CarteUrgences.SetValue(cours[2], 3);
    calcul.CarteUrgences.SetValue(cours[3], 9);
    EXPECT_EQ(calcul.ProchainCoursAPlacer(), cours[1]);
    // A course not to place any more (not extracted) is passed over.
    TypeCours r = Base->XiCours->GetExistant(cours[1]);
    // The urgency map still holds 3 for this course, so the choice must look at the course's
    // present state in the base and not at the map alone.
    r.EstExtrait = false;
    Base->XiCours->Modifier(cours[1], r);
    EXPECT_EQ(calcul.ProchainCoursAPlacer(), cours[2]);
}

// The courses form a chain: a and b share a teacher, b and c a class, c and d another teacher.
// Neighbours are direct only and include the starting course, so a gives a and b, and b gives a, b
// and c but not d.
TEST_F(TLancerCalculEssai, VoisinsParRessourceCommune) {
    uint32_t a = 0, b = 0, c = 0, d = 0;
    Construire([&] {
        const uint32_t p1 = Prof(QStringLiteral("Un")), p2 = Prof(QStringLiteral("Deux"));
        const uint32_t classe = Classe(QStringLiteral("6A"));
        a = CoursExtrait({{GProf, p1}});
        b = CoursExtrait({{GProf, p1}, {GClasse, classe}});
        c = CoursExtrait({{GProf, p2}, {GClasse, classe}});
        d = CoursExtrait({{GProf, p2}});
    });
    OuvrirPilotage();
    TCalculCours calcul(*Base, TypeDateEffet(), nullptr, 0, {});
    EXPECT_EQ(calcul.CoursVoisins({a}, TCalculCours::fvExtraitAPlacer).Items(),
              (TCardinalDynArray{a, b}));
    EXPECT_EQ(calcul.CoursVoisins({b}, TCalculCours::fvExtraitAPlacer).Items(),
              (TCardinalDynArray{a, b, c}));
    // Nothing has been placed yet, so the filter on placed courses leaves nothing, not even the
    // starting course.
    EXPECT_TRUE(calcul.CoursVoisins({b}, TCalculCours::fvPose).Items().isEmpty());
    (void)d;
}

// The number of courses that may be removed shrinks with the pass: 4, then 2, then 1 from the
// third on.
TEST(ParametresPasse, ParDefautSelonLaPasse) {
    for (auto [passe, maxDepose] : {std::pair{1, 4}, {2, 2}, {3, 1}, {7, 1}}) {
        TypeOptionsResolCours o;
        o.FractionnerCoursFixes = true;
        // An unlikely value, so that the check proves the defaults overwrite it. The splitting of
        // fixed courses is set beforehand for the opposite reason: it must survive the call.
        o.MaxDepose = 99;
        ParametresPasseParDefaut(passe, 0, o);
        EXPECT_EQ(o.MaxDepose, maxDepose) << passe;
        EXPECT_TRUE(o.AvecHeuristique(cHeuristiqueSautPlace));
        EXPECT_TRUE(o.AvecHeuristique(cHeuristiqueIndirectsJour));
        EXPECT_FALSE(o.AvecHeuristique(cHeuristiqueBlocageTardif));
        EXPECT_TRUE(o.FractionnerCoursFixes);
    }
}

// Counts the values from the lower to the upper bound, both included when the step reaches them: 0
// to 10 by 3 gives 0, 3, 6, 9, so 4, and 10 to 0 by -5 gives 3. A zero step means a single run,
// and a step in the wrong direction means none.
TEST(CriteresBoucle, NombreDIterations) {
    struct Cas {
        int32_t mini, maxi, pas, attendu;
    };
    // The case 0 to -2 by 3 catches a bare division: -2 / 3 truncates to 0, and adding 1 would
    // give one iteration instead of none.
    for (const Cas &c : {Cas{0, 10, 3, 4}, Cas{0, 10, 0, 1}, Cas{0, 10, 10, 2}, Cas{0, 10, -3, 0},
                         Cas{10, 0, 3, 0}, Cas{0, -2, 3, 0}, Cas{10, 0, -5, 3}}) {
        TypeCritere critere;
        critere.Bornes = {c.mini, c.maxi, c.pas};
        EXPECT_EQ(critere.GetNbIterations(), c.attendu) << c.mini << ".." << c.maxi << "/" << c.pas;
    }
    EXPECT_EQ(CriteresBoucle()[0].Libelle, QStringLiteral("Favoriser les 1/2 journées libres"));
    EXPECT_EQ(CriteresBoucle()[8].Libelle, QStringLiteral("Favoriser les cours en 1/2 séquence"));
}
