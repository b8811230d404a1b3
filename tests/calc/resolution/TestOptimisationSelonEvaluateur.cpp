/*
 * Runs the evaluator-driven optimisation on a small timetable and checks which courses it tries,
 * when it stops and what it leaves behind. One test object plays both the judge and the source of
 * interruption, so each test steers the run through plain fields set beforehand. Rows are written
 * inside Construire, then Ouvrir is called, and only then is the judge given the course numbers.
 * The results are read from the counters, the judge's own tallies and the rows of the base.
 */
#include "calc/resolution/OptimisationSelonEvaluateur.h"

#include "calc/resolution/ResolutionEssai.h"

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/OptimiseurEvaluateur.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"

#include <vector>

namespace {

// Offers its courses in order and answers the same to every trial.
class TEvaluateurEssai : public TObjetInterfacable,
                         public IOptimiseurEvaluateur,
                         public IInterruptible {
    TAV_INTERFACES(TEvaluateurEssai, TObjetInterfacable, IOptimiseurEvaluateur, IInterruptible)
public:
    TEvaluateurEssai() : TObjetInterfacable(true) {}
    std::vector<uint32_t> Cours;
    TypeDomaine Domaine;
    bool Reponse = false;
    bool Interrompu = false;
    int Reevaluations = 0;
    // ARecalculer per call, in order.
    std::vector<bool> Recalculs;

    ISuiveurTraitement *GetSuiveur() override { return nullptr; }
    TypeDomaine GetDomaine() override { return Domaine; }
    int32_t NombreCoursATraiter() override { return int32_t(Cours.size()); }
    bool Modifie(bool) override { return false; }
    // The cursor belongs to the caller. At the end of the list it goes back to 0 and the answer is
    // 0, so the next call starts the list again. With one course, index 0 gives the course and
    // index 1 gives the end, hence two calls for a full round.
    uint32_t CoursSuivant(int32_t &AIndice, bool ARecalculer, bool) override {
        Recalculs.push_back(ARecalculer);
        if (AIndice >= int32_t(Cours.size())) {
            AIndice = 0;
            return 0;
        }
        return Cours[size_t(AIndice++)];
    }
    bool PlaceEntre(int32_t &AIndice, uint32_t &, uint32_t, uint32_t) override {
        AIndice = -1;
        return false;
    }
    bool Reevaluer() override {
        ++Reevaluations;
        return true;
    }
    // The answer ignores the timetable, so with true no state is ever good enough to stop at.
    bool Ameliore() override { return Reponse; }
    // The optimiser receives only the evaluator, so it is through this same object that a stop
    // request reaches it.
    bool InterruptionDemandee() override { return Interrompu; }
};

struct TOptimisationEvaluateurEssai : TResolutionEssai {
    // Writes the row directly, with no check for clashes, and returns the number so that a course
    // can be created and placed in one expression.
    uint32_t Place(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat = Pose) {
        TypeCours r = Base->XiCours->GetExistant(ACours);
        r.Etat = AEtat;
        r.Place = APlace;
        r.DomaineCours = Annee;
        r.DansDomaine = true;
        Base->XiCours->Modifier(ACours, r);
        return ACours;
    }
    // One placed course of a teacher, offered to a judge that accepts every trial.
    TPtr<TEvaluateurEssai> UnCoursToujoursAccepte(uint32_t &ACours) {
        // ACours gets its value only when this block runs, so the judge's list has to be filled
        // afterwards.
        Construire([&] { ACours = Place(CoursDe({{GProf, Prof(QStringLiteral("Martin"))}}), 0); });
        Ouvrir();
        TPtr<TEvaluateurEssai> e = Creer<TEvaluateurEssai>();
        e->Cours = {ACours};
        e->Domaine = Annee;
        e->Reponse = true;
        return e;
    }
};

} // namespace

TEST_F(TOptimisationEvaluateurEssai, SeulsLesCoursPlacesNormauxDuDomaineSontEssayes) {
    uint32_t place = 0, nonPlace = 0, horsDomaine = 0, pere = 0, fils = 0;
    Construire([&] {
        const uint32_t p = Prof(QStringLiteral("Martin"));
        place = Place(CoursDe({{GProf, p}}), 0);
        nonPlace = CoursDe({{GProf, p}});
        horsDomaine = Place(CoursDe({{GProf, p}}), 1);
        // Place has just set DansDomaine to true, so it must be cleared in a second write.
        TypeCours r = Base->XiCours->GetExistant(horsDomaine);
        r.DansDomaine = false;
        Base->XiCours->Modifier(horsDomaine, r);
        pere = Pere(1, Annee);
        // The child is placed and in the domain, as the first course is; being a child is what
        // sets it apart.
        fils = Place(Fils(pere, TypeGenrePeriode::SemaineAB, 2, 1), 2);
    });
    Ouvrir();
    const TPtr<TEvaluateurEssai> e = Creer<TEvaluateurEssai>();
    e->Cours = {place, nonPlace, horsDomaine, fils};
    e->Domaine = Annee;
    TypeCompteursOptimisationEvaluateur compteurs;
    // True means the run reached its end, not that something improved: no trial is accepted here.
    EXPECT_TRUE(OptimiserSelonEvaluateur(*Base, TypeDateEffet(), *e, false, &compteurs));
    EXPECT_EQ(compteurs.Passes, 1);
    EXPECT_EQ(compteurs.Traites, 1);
    EXPECT_EQ(compteurs.Acceptes, 0);
    EXPECT_GT(compteurs.Evaluations, 0);
    EXPECT_EQ(Ligne(place).Place, 0u);
    EXPECT_EQ(e->Reevaluations, 0);
    EXPECT_TRUE(Base->XiCours->CoursMarques().isEmpty());
}

// Only the cap on passes can end this run, so the counters must equal it exactly.
TEST_F(TOptimisationEvaluateurEssai, UnJugeQuiAccepteToutNeTournePasSansFin) {
    uint32_t cours = 0;
    const TPtr<TEvaluateurEssai> e = UnCoursToujoursAccepte(cours);
    TypeCompteursOptimisationEvaluateur compteurs;
    EXPECT_TRUE(OptimiserSelonEvaluateur(*Base, TypeDateEffet(), *e, false, &compteurs));
    EXPECT_EQ(compteurs.Passes, cNombreMaxPassesOptimisationEvaluateur);
    EXPECT_EQ(compteurs.Acceptes, cNombreMaxPassesOptimisationEvaluateur);
    EXPECT_EQ(e->Reevaluations, cNombreMaxPassesOptimisationEvaluateur);
    // However many times the course was accepted, it is marked once.
    EXPECT_EQ(Base->XiCours->CoursMarques(), (TCardinalDynArray{cours}));
    // The list is rebuilt at the first call of every pass but the first.
    ASSERT_GE(e->Recalculs.size(), 4u);
    // Two passes of two calls each: the course then the end, and again with the rebuild asked for
    // on the third call.
    EXPECT_EQ(std::vector<bool>(e->Recalculs.begin(), e->Recalculs.begin() + 4),
              (std::vector<bool>{false, false, true, false}));
    // One move a pass among a single course is not below 1 div 20: the level stays.
    EXPECT_FALSE(NiveauDeResolutionOptimisation().EstContinuable(roOptimisationPermanence));
}

TEST_F(TOptimisationEvaluateurEssai, InterrompuAvantLaPremierePasse) {
    uint32_t cours = 0;
    const TPtr<TEvaluateurEssai> e = UnCoursToujoursAccepte(cours);
    // The judge would accept any move, so an unchanged place can only come from the interruption.
    e->Interrompu = true;
    TypeCompteursOptimisationEvaluateur compteurs;
    EXPECT_FALSE(OptimiserSelonEvaluateur(*Base, TypeDateEffet(), *e, false, &compteurs));
    EXPECT_EQ(compteurs.Passes, 0);
    EXPECT_EQ(Ligne(cours).Place, 0u);
}
