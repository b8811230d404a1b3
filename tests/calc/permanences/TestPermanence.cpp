/*
 * Checks the calculation that works out, place by place, which classes and parts of classes are
 * free, over one cycle or a set of weeks. The tests write a small timetable into the base, set the
 * free and range options, run Calculer, then fetch ranges by place and look at what they hold; a
 * null range can be the expected answer. Merging and grouping make several places share one range,
 * so tests compare pointers as well as contents. Later tests set the incremental Actualiser
 * against a fresh Calculer, and rank evaluations by fixed statistics without a base.
 */
#include "calc/permanences/Permanence.h"

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/permanences/CoursAuHasardEssai.h"
#include "calc/permanences/ElevesPermanenceEssai.h"
#include "calc/permanences/PlagePermanence.h"

#include "school/classes/Classe.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Days of 8 places, the half-board window empty, 36 weeks A and B.
struct Permanence : TEcoleAnalyseEssai {
    // The grid is set before the parent SetUp so that Ppj, checked just after it, comes out at 1
    // place times 8 sequences. The tests use bare place numbers, such as 8 + 2 for the third place
    // of day 1, and would point elsewhere if Ppj changed. The half-board end is exclusive, so a
    // window from 4 to 4 holds no place.
    void SetUp() override {
        Base->ParametresGrille->SetPlacesParSequence(1);
        Base->ParametresGrille->SetSequencesParJour(8);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(4);
        TEcoleAnalyseEssai::SetUp();
        ASSERT_EQ(Ppj, 8u);
    }
    // The headcount is set on a copy of the record and reaches the base through Modifier. Tests
    // choose it so that the parts add up to the class or fall short of it, which changes the
    // answers.
    uint32_t ClasseDe(const QString &ANom, uint32_t AEffectif) {
        const uint32_t c = Classe(ANom);
        TypeClasse r = Base->XiClasse->GetExistant(c);
        r.Effectif = AEffectif;
        Base->XiClasse->Modifier(c, r);
        return c;
    }
    uint32_t PartieDe(uint32_t AClasse, const QString &ANom, uint32_t AEffectif) {
        // The class number goes into the part's name, so tests can ask for a part A in several
        // classes and still get distinct names.
        const uint32_t p = Partie(AClasse, QStringLiteral("%1-%2").arg(ANom).arg(AClasse));
        TypePartieDeClasse r = Base->XiPartieDeClasse->GetExistant(p);
        r.Effectif = AEffectif;
        Base->XiPartieDeClasse->Modifier(p, r);
        return p;
    }
    // A course of the resource at the place, every week.
    void Occuper(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree = 1) {
        // The course comes first because Lier needs the number that CoursPlace returns. ADuree
        // counts places: a course at 0 with a duration of 2 fills places 0 and 1.
        Lier(CoursPlace(ADuree, APlace, Toutes), AGenre, ARessource);
    }
    std::unique_ptr<TPermanenceClasseCycle> Calcul(uint32_t ACycle,
                                                   TypeSelectionPermanence ASelection,
                                                   TypeOptionsPlagePermanence APlage = {},
                                                   bool AFusionner = true) {
        auto p = std::make_unique<TPermanenceClasseCycle>(*Base, ACycle, [] { return 0.0; });
        p->SetOptionsLibre({lpcPlaceSansCours});
        p->SetOptionsPlage(APlage);
        p->SetFusionnerPlages(AFusionner);
        // A fatal ASSERT_TRUE needs a function returning void, so a failed calculation is reported
        // here and the caller still receives the object.
        EXPECT_TRUE(p->Calculer(ASelection));
        return p;
    }
    static TPlagePermanenceClasseCycle *Plage(const TPermanenceCommun &AP, uint32_t APlace) {
        // The boolean answer of GetPlage is dropped: r starts null and dynamic_cast of null gives
        // null, so callers see null where no range was handed out, and also if the range were of
        // another type.
        TPlagePermanence *r = nullptr;
        AP.GetPlage(APlace, TypeGenrePeriode::SemaineAB, r);
        return dynamic_cast<TPlagePermanenceClasseCycle *>(r);
    }
};

TEST_F(Permanence, LesLimitesDUneJourneeSontEntreLesBlocsExtremes) {
    // Courses fill 0-1, 4 and 6-7. The first block ends at 1 and the last begins at 6, so the
    // limits are 2 to 5. The course at 4 lies between them and does not move them, hence place 4
    // is within the limits although it is busy.
    const uint32_t c = ClasseDe(u"3A"_s, 25);
    Occuper(G::Classe, c, 0, 2);
    Occuper(G::Classe, c, 4);
    Occuper(G::Classe, c, 6, 2);
    // Day 1: a single block.
    Occuper(G::Classe, c, 8 + 2, 3);
    const auto p = Calcul(1, {{c}, {}, {}});
    TInfosRessource *infos = p->GetInfosRessource(G::Classe, c);
    EXPECT_EQ(infos->LimitesJour(0).Debut, 2);
    EXPECT_EQ(infos->LimitesJour(0).Fin, 5);
    for (uint32_t place = 0; place < 8; ++place)
        EXPECT_EQ(infos->PlaceDansLimitesJour(place), place >= 2 && place <= 5) << place;
    EXPECT_TRUE(infos->PresenteSurJour(8));
    // The block at places 10 to 12 is both the first and the last of day 1, so nothing lies
    // between two blocks. That empty interval shows as Debut greater than Fin, while the class
    // still counts as present.
    EXPECT_GT(infos->LimitesJour(1).Debut, infos->LimitesJour(1).Fin);
    for (uint32_t place = 8; place < 16; ++place) EXPECT_FALSE(infos->PlaceDansLimitesJour(place));
    // Free and within its limits: ranges at 2, 3 and 5 only (3 merged with 2).
    EXPECT_EQ(Plage(*p, 2), Plage(*p, 3));
    ASSERT_NE(Plage(*p, 2), nullptr);
    EXPECT_EQ(Plage(*p, 2)->Duree(), 2u);
    ASSERT_NE(Plage(*p, 5), nullptr);
    // Place 4 has no range because the class has a course there; place 9 has none because, though
    // free, it is outside the limits of day 1.
    EXPECT_EQ(Plage(*p, 4), nullptr);
    EXPECT_EQ(Plage(*p, 9), nullptr);
    // With the whole day counting, only presence is computed.
    const auto journee = Calcul(1, {{c}, {}, {}}, {ppcDebutFinJournee});
    // A Debut of Ppj, here 8, is past the last place of the day and marks limits left uncomputed.
    // Place 9, refused above, now gets a range since the class is present on day 1.
    EXPECT_EQ(journee->GetInfosRessource(G::Classe, c)->LimitesJour(0).Debut, int32_t(Ppj));
    EXPECT_NE(Plage(*journee, 9), nullptr);
}

TEST_F(Permanence, UneClasseEnDeuxMoitiesDontUneOccupee) {
    struct Cas {
        uint32_t EffectifA, EffectifB;
        bool OccuperB;
        bool ClasseAttendue, MoitieAAttendue;
    };
    const Cas cas[] = {
        {15, 15, false, true, false}, // both halves free: the class
        {15, 15, true, false, true},  // one half busy: the free half
        {12, 10, true, false, true},
    };
    int i = 0;
    for (const Cas &k : cas) {
        // Each case gets its own class, C1 to C3, in the same base and a calculation on that class
        // alone. Courses at 0 and 5 give limits 1 to 4, so place 2 is tested inside them.
        const uint32_t c = ClasseDe(QStringLiteral("C%1").arg(++i), 30);
        const uint32_t a = PartieDe(c, u"A"_s, k.EffectifA);
        const uint32_t b = PartieDe(c, u"B"_s, k.EffectifB);
        Occuper(G::Classe, c, 0);
        Occuper(G::Classe, c, 5);
        if (k.OccuperB) Occuper(G::PartieDivision, b, 2);
        const auto p = Calcul(1, {{c}, {}, {}});
        TPlagePermanenceClasseCycle *r = Plage(*p, 2);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->EstDansRessources(G::Classe, c), k.ClasseAttendue) << i;
        EXPECT_EQ(r->EstDansRessources(G::PartieDivision, a), k.MoitieAAttendue) << i;
        EXPECT_FALSE(r->EstDansRessources(G::PartieDivision, b)) << i;
        bool occupees = false;
        // The free count is the class headcount less the busy part, not the headcount of the free
        // part. In the third case the parts are 12 and 10 in a class of 30: with B busy the answer
        // is 30 - 10 = 20, which takes in the 8 pupils outside both parts.
        EXPECT_EQ(r->EffectifMaxLibreClasse(c, occupees),
                  k.OccuperB ? int32_t(30 - k.EffectifB) : 30);
        EXPECT_EQ(occupees, k.OccuperB);
        EXPECT_EQ(r->EffectifTotalConcerne(), k.OccuperB ? int32_t(30 - k.EffectifB) : 30) << i;
        // The class is reported even when the range holds just its free half, because a part
        // brings its class into this list.
        EXPECT_EQ(r->GetClassesConcernees(), TCardinalDynArray{c});
    }
}

TEST_F(Permanence, DeuxMoitiesOccupees) {
    // Halves adding up to the class: nothing for it; less than the class: the class itself.
    const uint32_t pleine = ClasseDe(u"P"_s, 30);
    const uint32_t creuse = ClasseDe(u"Q"_s, 30);
    // 15 + 15 covers the 30 pupils of the first class, so with both halves busy nobody is left. 10
    // + 10 leaves 10 of the second class's 30 outside both halves, and that is why the class
    // itself is expected in the range.
    for (const auto &[classe, effectif] : {std::pair{pleine, 15u}, std::pair{creuse, 10u}}) {
        Occuper(G::Classe, classe, 0);
        Occuper(G::Classe, classe, 5);
        for (const QString &n : {u"A"_s, u"B"_s})
            Occuper(G::PartieDivision, PartieDe(classe, n, effectif), 2);
    }
    // Both classes go through one calculation, so the same range at place 2 must leave one out and
    // hold the other. None of the four busy halves may appear in it, hence the part count of 0.
    const auto p = Calcul(1, {{pleine, creuse}, {}, {}});
    TPlagePermanenceClasseCycle *r = Plage(*p, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->EstDansRessources(G::Classe, pleine));
    EXPECT_TRUE(r->EstDansRessources(G::Classe, creuse));
    EXPECT_EQ(r->Parties().Count(), 0);
}

TEST_F(Permanence, LesPlagesIdentiquesNeSeFusionnentPasAuDelaDuJour) {
    const uint32_t c = ClasseDe(u"3A"_s, 20);
    // Day 0 has courses at 0 and 3, day 1 at 11 and 15, so the class is present on both days. They
    // are created out of time order, and the result must not depend on that.
    Occuper(G::Classe, c, 0);
    Occuper(G::Classe, c, 2 * Ppj - 1);
    Occuper(G::Classe, c, Ppj + 3);
    Occuper(G::Classe, c, 3);
    // Day 0: free at 1 and 2 between its courses at 0 and 3.
    const auto p = Calcul(1, {{c}, {}, {}});
    ASSERT_NE(Plage(*p, 1), nullptr);
    EXPECT_EQ(Plage(*p, 1), Plage(*p, 2));
    EXPECT_EQ(Plage(*p, 1)->Duree(), 2u);
    // With merging off on the same timetable, places 1 and 2 have a range each, which shows that
    // the shared pointer above comes from merging.
    const auto sans = Calcul(1, {{c}, {}, {}}, {}, false);
    EXPECT_NE(Plage(*sans, 1), Plage(*sans, 2));
    // Present all day: the last place of day 0 and the first of day 1 hold the same class,
    // yet stay two ranges.
    const auto journee = Calcul(1, {{c}, {}, {}}, {ppcDebutFinJournee});
    ASSERT_NE(Plage(*journee, Ppj - 1), nullptr);
    ASSERT_NE(Plage(*journee, Ppj), nullptr);
    // Equal contents are checked first: otherwise the different pointers below could come from
    // different contents rather than from the stop at the end of the day.
    EXPECT_TRUE(Plage(*journee, Ppj)->LesContenusSontLesMemes(Plage(*journee, Ppj - 1)));
    EXPECT_NE(Plage(*journee, Ppj - 1), Plage(*journee, Ppj));
}

TEST_F(Permanence, RegrouperPlagesNeGardeQueCeQuiEstCommun) {
    const uint32_t x = ClasseDe(u"X"_s, 20);
    const uint32_t y = ClasseDe(u"Y"_s, 20);
    // Courses at 0 and 7 give both classes limits 1 to 6. Merging is turned off for this
    // calculation so that RegrouperPlages starts from ranges of one place.
    for (uint32_t c : {x, y}) {
        Occuper(G::Classe, c, 0);
        Occuper(G::Classe, c, 7);
    }
    // Y busy at 2: the ranges at 1 to 4 hold X, and Y except at 2.
    Occuper(G::Classe, y, 2);
    const auto p = Calcul(1, {{x, y}, {}, {}}, {}, false);
    // Counted before the narrowing: the counts must follow it.
    ASSERT_NE(Plage(*p, 1), nullptr);
    EXPECT_EQ(Plage(*p, 1)->EffectifTotalConcerne(), 40);
    EXPECT_EQ(Plage(*p, 1)->NombreClassesConcernees(), 2);
    // Places 1, 2 and 3 become one range and 4 falls in another. Before grouping they hold X and
    // Y, X alone, then X and Y; what they share is X, hence 20 pupils and 1 class where 40 and 2
    // were read before.
    p->RegrouperPlages(3);
    TPlagePermanenceClasseCycle *r = Plage(*p, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->EffectifTotalConcerne(), 20);
    EXPECT_EQ(r->NombreClassesConcernees(), 1);
    EXPECT_EQ(Plage(*p, 2), r);
    EXPECT_EQ(Plage(*p, 3), r);
    EXPECT_EQ(r->Duree(), 3u);
    EXPECT_TRUE(r->EstDansRessources(G::Classe, x));
    EXPECT_FALSE(r->EstDansRessources(G::Classe, y));
    ASSERT_NE(Plage(*p, 4), nullptr);
    EXPECT_NE(Plage(*p, 4), r);
}

TEST_F(Permanence, LesOptionsEtLesEchecsDuCalcul) {
    TPermanenceClasseCycle p(*Base, 1, {});
    p.SetOptionsPlage({ppcDebutFinJournee, ppcAutorisationSortie});
    // The setter does not keep the pair as given: read back, ppcIndisponibilite stands where
    // ppcDebutFinJournee was. The parentheses around the expected set stop the comma inside its
    // braces from splitting the macro's arguments.
    EXPECT_TRUE(p.GetOptionsPlage() ==
                (TypeOptionsPlagePermanence{ppcIndisponibilite, ppcAutorisationSortie}));
    const uint32_t c = ClasseDe(u"3A"_s, 20);
    Occuper(G::Classe, c, 0);
    Occuper(G::Classe, c, 7);
    p.SetOptionsPlage({});
    p.SetOptionsLibre({lpcPlaceSansCours});
    ASSERT_TRUE(p.Calculer({{c}, {}, {}}));
    EXPECT_FALSE(p.GetPlages().empty());
    // No free option: false, and the former ranges are gone.
    p.SetOptionsLibre({});
    EXPECT_FALSE(p.Calculer({{c}, {}, {}}));
    EXPECT_TRUE(p.GetPlages().empty());
    // A cycle outside the year.
    p.SetOptionsLibre({lpcPlaceSansCours});
    p.SetCycle(40);
    EXPECT_FALSE(p.Calculer({{c}, {}, {}}));
}

TEST_F(Permanence, UnCycleSansFrequenceLitLaSemaineA) {
    // Cycle 5 is neither week A nor week B.
    TypeDomaine a = Semaines(1, 36), b;
    // Odd weeks go to a and even weeks to b; the conditional yields the object itself, so
    // AjouterCycle changes a or b and not a copy. Week 5 is odd, so taking it out of a leaves it
    // in neither.
    for (uint32_t s = 1; s <= 36; ++s) (s % 2 ? a : b).AjouterCycle(s);
    a = a - Semaines(5, 5);
    Frequences(Toutes, a, b);
    const uint32_t c = ClasseDe(u"3A"_s, 20);
    Occuper(G::Classe, c, 0);
    Occuper(G::Classe, c, 3);
    Occuper(G::Classe, c, 7);
    const auto p = Calcul(5, {{c}, {}, {}});
    EXPECT_EQ(p->GetGenrePeriodeCalcul(), TypeGenrePeriode::SemaineQ);
    // Place 1 is free between the courses at 0 and 3. Place 3 is inside the limits 1 to 6, so its
    // missing range shows that the course there was read although cycle 5 has no frequency.
    EXPECT_NE(Plage(*p, 1), nullptr);
    EXPECT_EQ(Plage(*p, 3), nullptr);
}

TEST_F(Permanence, UnePartieHorsDeSesLimitesNEstJamaisPartiellementLibre) {
    // The rule for a part outside its own limits rests on the part's own start of day,
    // which is never computed: a free part out of its limits is left out.
    const uint32_t c = ClasseDe(u"3A"_s, 30);
    const uint32_t a = PartieDe(c, u"A"_s, 15);
    PartieDe(c, u"B"_s, 15);
    // The two courses touch, so they form one block at 3 and 4, and place 6 lies after it. The
    // selection below names the part alone, without its class.
    Occuper(G::PartieDivision, a, 3);
    Occuper(G::PartieDivision, a, 4);
    const auto p = Calcul(1, {{}, {a}, {}});
    TInfosRessource *infos = p->GetInfosRessource(G::PartieDivision, a);
    for (uint32_t place = 0; place < Ppj; ++place)
        EXPECT_FALSE(infos->PlaceApresDebutSeuleJour(place));
    TPlagePermanenceClasseCycle *r = Plage(*p, 6);
    // Two outcomes are accepted: no range at 6, or a range that does not hold the part.
    EXPECT_TRUE(!r || !r->EstDansRessources(G::PartieDivision, a));
}

} // namespace

namespace {

// Two weeks side by side: a range at every place, counted when it may be.
TEST_F(Permanence, SurUnDomaineLesStatistiquesDesPlages) {
    const uint32_t c = ClasseDe(u"3A"_s, 20);
    const uint32_t d = ClasseDe(u"3B"_s, 20);
    Occuper(G::Classe, c, 0);
    // D busy at 1 on week A only.
    Lier(CoursPlace(1, 1, TypeDomaine::FromArray({1, 3})), G::Classe, d);
    Occuper(G::Classe, d, 0);
    TPermanenceClasseDomaine p(*Base, TypeDomaine::FromArray({1, 2}), [] { return 0.0; });
    p.SetOptionsLibre({lpcPlaceSansCours});
    p.SetOptionsPlage({ppcDebutFinJournee});
    ASSERT_TRUE(p.Calculer({{c, d}, {}, {}}));
    ASSERT_NE(p.GetEvaluationOptimiseur(), nullptr);
    TPlagePermanence *r = nullptr;
    ASSERT_TRUE(p.GetPlage(1, TypeGenrePeriode::SemaineAB, r));
    auto *plage = dynamic_cast<TPlagePermanenceClasseDomaine *>(r);
    ASSERT_NE(plage, nullptr);
    EXPECT_TRUE(plage->EstDansRessources(G::Classe, c));
    EXPECT_TRUE(plage->EstDansRessources(G::Classe, d));
    // Both classes are present on day 0 only: 2 classes at most.
    double moyenne = 0, ecart = 0;
    uint32_t min = 0, max = 0, nombre = 0;
    p.GetStatistiques(moyenne, ecart, min, max, nombre);
    EXPECT_EQ(max, 2u);
    // Days on which neither class is present still have ranges, counted at 0, so the minimum is 0
    // while the mean stays above it.
    EXPECT_EQ(min, 0u);
    EXPECT_GT(nombre, 0u);
    EXPECT_GT(moyenne, 0.0);
    // Counting pupils instead: the headcounts.
    p.SetEntiteCalculee(oecClasseEleve);
    EXPECT_EQ(p.EffectifMax(), 40u);
}

TEST_F(Permanence, SansPlageCompteeLesStatistiquesRestentVides) {
    TPermanenceClasseDomaine p(*Base, TypeDomaine::FromArray({1, 2}), [] { return 0.0; });
    p.SetOptionsLibre({lpcPlaceSansCours});
    ASSERT_TRUE(p.Calculer({{}, {}, {}}));
    // Every place has its range, empty, still counted at 0.
    EXPECT_EQ(p.EffectifMax(), 0u);
    const uint32_t c = ClasseDe(u"3A"_s, 20);
    Occuper(G::Classe, c, 0);
    // The window now covers place 2 alone, its end being exclusive. ppcDemiPension is not among
    // the range options, so a second Calculer on the same object must leave the range at 2 empty
    // and out of the mean.
    Base->ParametresGrille->SetDebutDemiPension(2);
    Base->ParametresGrille->SetFinDemiPension(3);
    ASSERT_TRUE(p.Calculer({{c}, {}, {}}));
    TPlagePermanence *r = nullptr;
    ASSERT_TRUE(p.GetPlage(2, TypeGenrePeriode::SemaineAB, r));
    EXPECT_FALSE(r->PrendreEnCompteDansCalculMoyenne());
    EXPECT_EQ(r->NombreTotalDeRessources(), 0);
    TPermanenceClasseCycle cycle(*Base, 1, {});
    cycle.SetOptionsLibre({});
    EXPECT_FALSE(cycle.Calculer({{c}, {}, {}}));
    // The variables start at values other than the expected ones, which shows that GetStatistiques
    // writes all five even after a failed calculation. With nothing counted, min comes out as the
    // largest uint32_t and max as 0, so neither can be read as a headcount when nombre is 0.
    double moyenne = 1, ecart = 1;
    uint32_t min = 0, max = 1, nombre = 1;
    cycle.GetStatistiques(moyenne, ecart, min, max, nombre);
    EXPECT_EQ(moyenne, 0.0);
    EXPECT_EQ(ecart, 0.0);
    EXPECT_EQ(min, 0xFFFFFFFFu);
    EXPECT_EQ(max, 0u);
    EXPECT_EQ(nombre, 0u);
}

// The update after moves answers what a whole calculation of the same timetable answers:
// classes with and without parts, parts adding up to their class or not, a part linked to
// another by a pupil, a course of two places, one of week A only, several moves between two
// updates, a course taken off, its status or weeks changed, and a course added.
TEST_F(Permanence, LaMiseAJourApresDesDeplacementsRefaitLeCalculEntier) {
    const uint32_t a = ClasseDe(u"A"_s, 24), b = ClasseDe(u"B"_s, 20), c = ClasseDe(u"C"_s, 18);
    // The first two parts add up to the 24 pupils of A and the third comes on top of them; those
    // of B reach 16 out of 20; C has none.
    const uint32_t a1 = PartieDe(a, u"1"_s, 12), a2 = PartieDe(a, u"2"_s, 12);
    const uint32_t a3 = PartieDe(a, u"3"_s, 6);
    const uint32_t b1 = PartieDe(b, u"1"_s, 8), b2 = PartieDe(b, u"2"_s, 8);
    const uint32_t eleve = Base->CreerEleve(u"E"_s);
    // One pupil sits in both a1 and a3, so a course of one part can take a pupil away from the
    // other.
    InscrireEleve(*Base, eleve, G::PartieDivision, a1);
    InscrireEleve(*Base, eleve, G::PartieDivision, a3);
    TCoursAuHasardEssai cours(*this);
    const uint32_t ppc = cours.Ppc();
    ASSERT_GE(ppc, 2 * Ppj);
    // Eight resources with three one-place courses make 24, and the two calls after the loop bring
    // the total to 26. Just the first entry names std::pair: it fixes the element type, and the
    // bare braces convert to it.
    for (const auto &[g, r] : {std::pair{G::Classe, a},
                               {G::Classe, b},
                               {G::Classe, c},
                               {G::PartieDivision, a1},
                               {G::PartieDivision, a2},
                               {G::PartieDivision, a3},
                               {G::PartieDivision, b1},
                               {G::PartieDivision, b2}})
        for (int k = 0; k < 3; ++k) cours.Ajouter(g, r, 1, Toutes);
    cours.Ajouter(G::Classe, c, 2, Toutes);
    cours.Ajouter(G::PartieDivision, b1, 1, TypeDomaine::FromArray({1, 3}));
    const TypeDomaine domaine = TypeDomaine::FromArray({1, 2});
    const TypeSelectionPermanence selection{{a, b, c}, {}, {}};
    const auto preparer = [&](TPermanenceClasseDomaine &AP, TypeOptionsPlagePermanence AO) {
        AP.SetOptionsLibre({lpcPlaceSansCours});
        AP.SetOptionsPlage(AO);
    };
    const TypeOptionsPlagePermanence options[] = {
        {ppcDebutFinJournee}, {}, {ppcIndisponibilite, ppcDemiPension}};
    // The timetable is not reset between options: cours is declared outside the loop, so the
    // second and third sets start from the moves and additions left by the one before.
    for (const TypeOptionsPlagePermanence o : options) {
        TPermanenceClasseDomaine suivie(*Base, domaine, [] { return 0.0; });
        // Actualiser answers false until a first Calculer has given it something to update. After
        // that, suivie lives through the sixty steps while entiere is rebuilt at each of them as
        // the reference.
        EXPECT_FALSE(suivie.Actualiser());
        preparer(suivie, o);
        ASSERT_TRUE(suivie.Calculer(selection));
        for (int etape = 0; etape < 60; ++etape) {
            cours.Etape(etape);
            if (etape == 30) cours.Ajouter(G::Classe, a, 1, Toutes);
            ASSERT_TRUE(suivie.Actualiser());
            TPermanenceClasseDomaine entiere(*Base, domaine, [] { return 0.0; });
            preparer(entiere, o);
            ASSERT_TRUE(entiere.Calculer(selection));
            for (uint32_t p = 0; p < ppc; ++p) {
                TPlagePermanence *x = nullptr, *y = nullptr;
                // Both must have a range at the place or both none, so testing x alone is enough
                // to skip. The two calculations hold separate range objects, which is why contents
                // and counts are compared and not addresses.
                ASSERT_EQ(suivie.GetPlage(p, TypeGenrePeriode::SemaineAB, x),
                          entiere.GetPlage(p, TypeGenrePeriode::SemaineAB, y));
                if (!x) continue;
                auto *rx = dynamic_cast<TPlagePermanenceClasse *>(x);
                auto *ry = dynamic_cast<TPlagePermanenceClasse *>(y);
                ASSERT_TRUE(rx && ry);
                EXPECT_TRUE(rx->LesContenusSontLesMemes(ry)) << "place " << p << " etape " << etape;
                EXPECT_EQ(rx->EffectifTotalConcerne(), ry->EffectifTotalConcerne());
                EXPECT_EQ(x->PrendreEnCompteDansCalculMoyenne(),
                          y->PrendreEnCompteDansCalculMoyenne());
                EXPECT_EQ(x->IlYaDesPresents(), y->IlYaDesPresents());
                auto *dx = dynamic_cast<TPlagePermanenceClasseDomaine *>(x);
                auto *dy = dynamic_cast<TPlagePermanenceClasseDomaine *>(y);
                ASSERT_TRUE(dx && dy);
                EXPECT_EQ(dx->ToutEnIndispo(), dy->ToutEnIndispo());
            }
            for (const TypeOptionEntiteCalculee e : {oecClasse, oecClasseEleve}) {
                suivie.SetEntiteCalculee(e);
                entiere.SetEntiteCalculee(e);
                AttendreMemesStatistiques(suivie, entiere, etape);
            }
            // entiere is rebuilt at the next step but suivie is not, so it is put back to counting
            // classes before its next Actualiser.
            suivie.SetEntiteCalculee(oecClasse);
        }
    }
}

// An evaluation with fixed statistics, so that EstMeilleure can be checked without running a
// calculation. The constructor takes the maximum and its count before the mean and the deviation,
// so a case reads in the order of comparison; the minimum is 0 throughout and separates no case.
struct TStatistiquesEssai : IOptimiseurEvaluationPermanence {
    double M, E;
    uint32_t Max, N;
    TStatistiquesEssai(uint32_t AMax, uint32_t AN, double AM, double AE)
        : M(AM), E(AE), Max(AMax), N(AN) {}
    double MoyenneStockee() const override { return M; }
    double EcartTypeStocke() const override { return E; }
    uint32_t EffectifMinStocke() const override { return 0; }
    uint32_t EffectifMaxStocke() const override { return Max; }
    uint32_t NombreEffectifMaxStocke() const override { return N; }
};

TEST(EvaluationPermanence, LaMeilleureAMoinsAuMaximum) {
    struct Cas {
        TStatistiquesEssai Ceci, Autre;
        bool Meilleure;
    };
    // The maximum comes first: 3 beats 4 despite higher figures elsewhere. At an equal maximum, a
    // count of 1 beats 2, and at equal counts the lower mean, 1 against 1.5, wins. Equal
    // statistics give false, so the comparison is strict.
    const Cas cas[] = {
        {{3, 5, 9, 9}, {4, 1, 0, 0}, true},    {{4, 1, 0, 0}, {3, 5, 9, 9}, false},
        {{4, 1, 9, 9}, {4, 2, 0, 0}, true},    {{4, 2, 1, 1}, {4, 2, 1.5, 1}, true},
        {{4, 2, 1.5, 1}, {4, 2, 1, 1}, false}, {{4, 2, 1, 1}, {4, 2, 1, 1}, false},
    };
    for (const Cas &k : cas) EXPECT_EQ(k.Ceci.EstMeilleure(k.Autre), k.Meilleure);
}

} // namespace
