/*
 * Checks the calculation taken pupil by pupil: a pupil is counted free at a place when expected
 * there and without a course. The expected places come from the day's courses, the half-board and
 * the exit authorisation, and the first tests read them through CalculerElevesAttendus. Later
 * tests check the ranges built from them, by pupil and by class and part, over one cycle or two
 * weeks, and the factories that choose the calculation type. Ranges depend on SetRegimes being
 * called before Calculer, since pupils of other regimes are left out. One test sets repeated
 * updates against fresh calculations.
 */
#include "calc/permanences/PermanenceEleve.h"

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/permanences/CoursAuHasardEssai.h"
#include "calc/permanences/ElevesPermanenceEssai.h"
#include "calc/permanences/PlagePermanence.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/JourDeCycle.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Days of 8 places, half-board at places 4 and 5, the establishment open all day.
struct PermanenceEleve : TEcoleAnalyseEssai {
    uint32_t C = 0;
    // The window's end is exclusive: 4 to 6 covers places 4 and 5. Opening at 0 and closing at 8
    // let an authorisation bounded by the establishment reach from the first place of the day to
    // the last. Class C is created after the parent SetUp and shared by the tests.
    void SetUp() override {
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetPlacesParSequence(1);
        g.SetSequencesParJour(8);
        g.SetDebutDemiPension(4);
        g.SetFinDemiPension(6);
        g.SetPlaceOuvertureEtablissement(0);
        g.SetPlaceFermetureEtablissement(8);
        TEcoleAnalyseEssai::SetUp();
        ASSERT_EQ(Ppj, 8u);
        C = Classe(u"3A"_s);
    }
    // The number of pupils already in the base keeps the names distinct. An authorisation of 0
    // leaves the record's default in place, and the midday meal is set on entry 0 of the weekly
    // regime alone. The pupil is enrolled in the class once the record is written.
    uint32_t EleveDe(uint32_t AClasse, uint32_t AAutorisation = 0, bool ADemiPension = false) {
        const uint32_t e =
            Base->CreerEleve(QStringLiteral("E%1").arg(Base->XiEleve->NombreArticles()));
        TypeEleve r = Base->XiEleve->GetExistant(e);
        if (AAutorisation) r.ScolariteActive.NumeroAutorisationSortie = AAutorisation;
        r.RegimeHebdomadaire[0] = ADemiPension ? TypeRepasEleve{RepasMidi} : TypeRepasEleve{};
        Base->XiEleve->Modifier(e, r);
        InscrireEleve(*Base, e, G::Classe, AClasse);
        return e;
    }
    uint32_t Autorisation(TypeOrigineCreationAutorisationSortie AOrigine,
                          TypeBorneAutorisationSortie AEntree, TypeBorneAutorisationSortie ASortie,
                          uint32_t APlaceSortie = 0) {
        // Starting from the default record leaves the fields not set here at their defaults. The
        // tests pass APlaceSortie together with BAS_Fixe; with the other bounds it stays at 0.
        TypeAutorisationSortie a = Base->XiAutorisationSortie->Defaut();
        a.OrigineCreation = AOrigine;
        a.Libelle = QStringLiteral("A%1").arg(Base->XiAutorisationSortie->NombreArticles());
        a.Code = a.Libelle;
        a.BorneEntree = AEntree;
        a.BorneSortie = ASortie;
        a.PlaceBorneSortie = APlaceSortie;
        return Base->XiAutorisationSortie->Creer(a);
    }
    // Adds the record of day 0 with half-board on. The tests that create half-board pupils call it
    // before they calculate.
    void DemiPensionLundi() {
        TypeJourDeCycle j = Base->XiJourDeCycle->Defaut();
        j.Indice = 0;
        j.ConcerneParDemiPension = true;
        Base->XiJourDeCycle->Creer(j);
    }
    void Occuper(uint32_t APlace, uint32_t ADuree = 1) {
        Lier(CoursPlace(ADuree, APlace, Toutes), G::Classe, C);
    }
    std::unique_ptr<TPermanenceEleveCycle> Calcul(TypeSelectionPermanence ASelection,
                                                  TypeOptionsPlagePermanence APlage) {
        // No regime is set here: the helper serves the tests that read expected pupils, and those
        // that read ranges build their own object and call SetRegimes on it.
        auto p = std::make_unique<TPermanenceEleveCycle>(*Base, 1, [] { return 45180.0; });
        p->SetOptionsLibre({lpcPlaceSansCours});
        p->SetOptionsPlage(APlage);
        EXPECT_TRUE(p->Calculer(ASelection));
        return p;
    }
    // The places of day 0 where the pupil is expected in week A.
    static std::vector<uint32_t> Attendu(const TypeElevesAttendus &AAttendus, uint32_t AEleve) {
        std::vector<uint32_t> r;
        // Places under 8 are day 0. The result is compared with ascending lists, so the test
        // relies on the container giving its places in increasing order.
        for (const auto &[place, eleves] : AAttendus.A)
            if (place < 8 && eleves.Contains(AEleve)) r.push_back(place);
        return r;
    }
};

TEST_F(PermanenceEleve, AutorisationEtablissementEtDemiPension) {
    // A predefined authorisation already in the base is reused and one is created otherwise, so
    // the test does not depend on what the parent fixture prepared.
    const uint32_t etab =
        Base->XiAutorisationSortie->AutorisationPredefinie(OCASo_Pre_Etablissement)
            ? Base->XiAutorisationSortie->AutorisationPredefinie(OCASo_Pre_Etablissement)
            : Autorisation(OCASo_Pre_Etablissement, BAS_Etablissement, BAS_Etablissement);
    DemiPensionLundi();
    const uint32_t externe = EleveDe(C, etab);
    const uint32_t demi = EleveDe(C, etab, true);
    Occuper(1);
    const auto p = Calcul({{C}, {}, {externe, demi}}, {ppcAutorisationSortie});
    const TypeElevesAttendus attendus = p->CalculerElevesAttendus(true);
    // The single course at 1 makes day 0 a day of presence, and the establishment bounds stretch
    // it from opening to closing, places 0 to 7. The half-board pupil stays through 4 and 5; the
    // other is not expected there but is again at 6 and 7.
    EXPECT_EQ(Attendu(attendus, demi), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Attendu(attendus, externe), (std::vector<uint32_t>{0, 1, 2, 3, 6, 7}));
    // No course on day 1: expected nowhere that day.
    for (uint32_t place = 8; place < 16; ++place)
        EXPECT_FALSE(attendus.A.contains(place) && attendus.A.at(place).Contains(externe));
}

TEST_F(PermanenceEleve, UneSortieFixeAvantLaDemiPensionRevientAvantLaFenetre) {
    // An exit fixed at 8 would keep the pupil through place 7. The courses end at 1, none follows
    // the window and the pupil has no half-board, so the exit comes back to the start of the
    // window, 4, and the expected places stop at 3.
    const uint32_t fixe = Autorisation(OCASo_Utilisateur, BAS_TavSemaine, BAS_Fixe, 8);
    const uint32_t e = EleveDe(C, fixe);
    Occuper(0, 2);
    const auto p = Calcul({{C}, {}, {e}}, {ppcAutorisationSortie});
    EXPECT_EQ(Attendu(p->CalculerElevesAttendus(true), e), (std::vector<uint32_t>{0, 1, 2, 3}));
}

TEST_F(PermanenceEleve, SansDemiPensionPasAttenduEntreLesCoursDuMatinEtDeLApresMidi) {
    const uint32_t semaine = Autorisation(OCASo_Utilisateur, BAS_TavSemaine, BAS_TavSemaine);
    const uint32_t e = EleveDe(C, semaine);
    Occuper(1);
    Occuper(7);
    const auto p = Calcul({{C}, {}, {e}}, {ppcAutorisationSortie});
    // Morning and afternoon are bounded apart. The morning holds just the course at 1 and the
    // afternoon just the one at 7, so 2 and 3 are not expected, nor is 6, although it lies after
    // the window.
    EXPECT_EQ(Attendu(p->CalculerElevesAttendus(true), e), (std::vector<uint32_t>{1, 7}));
    // Without authorisations, from the first course to the last.
    EXPECT_EQ(Attendu(p->CalculerElevesAttendus(false), e),
              (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PermanenceEleve, LesElevesLibresEtAttendusFontLesPlages) {
    const uint32_t e = EleveDe(C);
    Occuper(0);
    Occuper(3);
    auto p = std::make_unique<TPermanenceEleveCycle>(*Base, 1, [] { return 45180.0; });
    p->SetOptionsLibre({lpcPlaceSansCours});
    p->SetOptionsPlage({ppcDemiPension});
    // The pupil's regime is not taken: no pupil, no range.
    p->SetRegimes(std::vector<uint32_t>{12345});
    // Calculer still answers true when the regimes leave no pupil: an empty result is not a
    // failure, so a caller has to look at GetPlages to know whether there are ranges.
    ASSERT_TRUE(p->Calculer({{C}, {}, {e}}));
    EXPECT_TRUE(p->GetPlages().empty());
    const uint32_t regime = Base->XiEleve->GetExistant(e).ScolariteActive.NumeroRegimeEleve;
    p->SetRegimes(std::vector<uint32_t>{regime});
    ASSERT_TRUE(p->Calculer({{C}, {}, {e}}));
    TPlagePermanence *r = nullptr;
    ASSERT_TRUE(p->GetPlage(1, TypeGenrePeriode::SemaineAB, r));
    auto *eleves = dynamic_cast<TPlagePermanenceEleveCycle *>(r);
    ASSERT_NE(eleves, nullptr);
    EXPECT_TRUE(eleves->GetElevesConcernes().Contains(e));
    EXPECT_EQ(eleves->EffectifTotalConcerne(), 1);
    // Places 1 and 2 merged; the courses at 0 and 3 leave the pupil expected but not free.
    EXPECT_EQ(r->Duree(), 2u);
    TPlagePermanence *occupee = nullptr;
    // Three situations are told apart. At 1 the pupil is expected and free, so the range holds one
    // pupil. At 0 the pupil is expected but in a course, so the range exists with nobody in it.
    // Place 5 comes after the last course, at 3, so the pupil is not expected and there is no
    // range.
    ASSERT_TRUE(p->GetPlage(0, TypeGenrePeriode::SemaineAB, occupee));
    EXPECT_EQ(occupee->EffectifTotalConcerne(), 0);
    EXPECT_FALSE(p->GetPlage(5, TypeGenrePeriode::SemaineAB, occupee));
    EXPECT_EQ(eleves->GetClassesConcernees(), TCardinalDynArray{C});
    // The expected rank is one above the class's position in the name index.
    EXPECT_EQ(eleves->GetRangClasseEleve(e),
              uint32_t(Base->XiClasse->IndexOrdreNom().RangDeNumero(C)) + 1);
}

// Remplir takes the free pupils, then the expected ones; in these cases it answers true when the
// two sets share a pupil. Being counted in the mean is a separate matter: free pupils with nobody
// expected give false and a counted range, two empty sets give false and an uncounted one.
TEST(PlagePermanenceEleve, RemplirSansPersonne) {
    TPlagePermanenceEleveCycle r(0, 1, TypeGenrePeriode::SemaineAB, nullptr);
    EXPECT_FALSE(r.Remplir({}, {}));
    EXPECT_FALSE(r.PrendreEnCompteDansCalculMoyenne());
    TPlagePermanenceEleveCycle libres(0, 1, TypeGenrePeriode::SemaineAB, nullptr);
    EXPECT_FALSE(libres.Remplir(TypeEnsembleCardinal({1, 2}), {}));
    EXPECT_TRUE(libres.PrendreEnCompteDansCalculMoyenne());
    TPlagePermanenceEleveCycle attendus(0, 1, TypeGenrePeriode::SemaineAB, nullptr);
    EXPECT_TRUE(attendus.Remplir(TypeEnsembleCardinal({1, 2}), TypeEnsembleCardinal({2, 3})));
    // Free {1, 2} and expected {2, 3} share pupil 2. Pupil 3 stays among the expected, as someone
    // who is there but busy.
    EXPECT_EQ(attendus.GetElevesConcernes(), TypeEnsembleCardinal({2}));
    EXPECT_EQ(attendus.GetElevesAttendus(), TypeEnsembleCardinal({2, 3}));
    EXPECT_TRUE(attendus.GetClassesConcernees().isEmpty());
}

} // namespace

namespace {
TEST_F(PermanenceEleve, LesPlagesParEleveParClasseEtPartie) {
    const uint32_t partie = Partie(C, u"3A1"_s);
    // Both pupils are in the class and one is also in the part, so a course of the part takes away
    // one pupil out of two.
    const uint32_t occupe = EleveDe(C), libre = EleveDe(C);
    InscrireEleve(*Base, occupe, G::PartieDivision, partie);
    Occuper(0);
    Occuper(7);
    // The part has a course at 2.
    Lier(CoursPlace(1, 2, Toutes), G::PartieDivision, partie);
    TPermanenceClasseEleveCycle p(*Base, 1, [] { return 45180.0; });
    p.SetOptionsLibre({lpcPlaceSansCours});
    p.SetOptionsPlage({ppcDemiPension});
    const uint32_t regime = Base->XiEleve->GetExistant(libre).ScolariteActive.NumeroRegimeEleve;
    p.SetRegimes(std::vector<uint32_t>{regime});
    // With merging off, place 2, where the part has its course, and place 3, where it has none,
    // are read from separate ranges.
    p.SetFusionnerPlages(false);
    ASSERT_TRUE(p.Calculer({{C}, {partie}, {occupe, libre}}));
    const auto plage = [&](uint32_t APlace) {
        TPlagePermanence *r = nullptr;
        p.GetPlage(APlace, TypeGenrePeriode::SemaineAB, r);
        return dynamic_cast<TPlagePermanenceClasseEleveCycle *>(r);
    };
    ASSERT_NE(plage(2), nullptr);
    EXPECT_EQ(plage(2)->GetElevesConcernes(), TypeEnsembleCardinal({libre}));
    EXPECT_TRUE(plage(2)->EstDansRessources(G::Classe, C));
    EXPECT_FALSE(plage(2)->EstDansRessources(G::PartieDivision, partie));
    // The class is a resource of the range with just one of its two pupils free. Its presence
    // there does not mean that the whole class is free: TousLesElevesDeLaClasseSontLibres tells
    // that.
    EXPECT_EQ(plage(2)->EffectifMaxLibreClasse(C), 1);
    EXPECT_FALSE(plage(2)->TousLesElevesDeLaClasseSontLibres(C));
    ASSERT_NE(plage(3), nullptr);
    // The two resources are the class and the part. The part's single free pupil is also one of
    // the class's two, so adding up the counts of the resources would count that pupil twice.
    EXPECT_EQ(plage(3)->NombreTotalDeRessources(), 2);
    EXPECT_EQ(plage(3)->EffectifMaxLibrePartieDeClasse(partie), 1);
    EXPECT_TRUE(plage(3)->TousLesElevesDeLaClasseSontLibres(C));
}
} // namespace

namespace {
TEST_F(PermanenceEleve, LaFabriqueSurUnCycle) {
    // The last argument chooses between classes alone and classes with pupils, and each choice
    // comes with its own default entity. The cycle number 3 reads back as a domain of that one
    // week.
    const auto classes = CreerPermanenceCycle(*Base, 3, {}, false);
    const auto eleves = CreerPermanenceCycle(*Base, 3, {}, true);
    EXPECT_NE(dynamic_cast<TPermanenceClasseCycle *>(classes.get()), nullptr);
    EXPECT_NE(dynamic_cast<TPermanenceClasseEleveCycle *>(eleves.get()), nullptr);
    EXPECT_EQ(eleves->GetDomaine(), TypeDomaine::FromArray({3}));
    EXPECT_EQ(eleves->GetEntiteCalculee(), oecEleveRegime);
    EXPECT_EQ(classes->GetEntiteCalculee(), oecClasse);
}
} // namespace

namespace {
TEST_F(PermanenceEleve, SurUnDomaineLesDeuxSemainesEtLaDemiPension) {
    const uint32_t e = EleveDe(C);
    // Courses of both weeks at 0 and 7, of week A at 2.
    const auto occuper = [&](uint32_t APlace, TypeGenrePeriode APeriode) {
        // Toutes opens the course to every week and the period then narrows it: with SemaineA, the
        // course at 2 leaves week B free. The period is written on the course before the class is
        // linked to it.
        const uint32_t c = CoursPlace(1, APlace, Toutes);
        TypeCours r = Base->XiCours->GetExistant(c);
        r.Periode = APeriode;
        Base->XiCours->Modifier(c, r);
        Lier(c, G::Classe, C);
    };
    occuper(0, TypeGenrePeriode::SemaineAB);
    occuper(7, TypeGenrePeriode::SemaineAB);
    occuper(2, TypeGenrePeriode::SemaineA);
    const uint32_t regime = Base->XiEleve->GetExistant(e).ScolariteActive.NumeroRegimeEleve;
    const auto calcul = [&](TypeOptionsPlagePermanence AOptions) {
        // Each option set gets a fresh object, so p and avec live side by side, and the reused r
        // points into whichever of them answered last.
        auto p = std::make_unique<TPermanenceEleveDomaine>(*Base, TypeDomaine::FromArray({1, 2}),
                                                           [] { return 45180.0; });
        p->SetOptionsLibre({lpcPlaceSansCours});
        p->SetOptionsPlage(AOptions);
        p->SetRegimes(std::vector<uint32_t>{regime});
        EXPECT_TRUE(p->Calculer({{C}, {}, {e}}));
        return p;
    };
    const auto p = calcul({});
    TPlagePermanence *r = nullptr;
    // Place 1: free both weeks, one range for both.
    ASSERT_TRUE(p->GetPlage(1, TypeGenrePeriode::SemaineAB, r));
    EXPECT_EQ(r->EffectifTotalConcerne(), 1);
    // Place 2: busy on week A, free on week B.
    ASSERT_TRUE(p->GetPlage(2, TypeGenrePeriode::SemaineA, r));
    // Week A has a range with nobody in it, because the pupil is expected between the courses at 0
    // and 7 but is in the course at 2. The weeks differ here, so each is looked up under its own
    // period.
    EXPECT_EQ(r->EffectifTotalConcerne(), 0);
    ASSERT_TRUE(p->GetPlage(2, TypeGenrePeriode::SemaineB, r));
    EXPECT_EQ(r->EffectifTotalConcerne(), 1);
    // The half-board places: an empty range, out of the statistics.
    ASSERT_TRUE(p->GetPlage(4, TypeGenrePeriode::SemaineAB, r));
    EXPECT_EQ(r->EffectifTotalConcerne(), 0);
    EXPECT_FALSE(r->PrendreEnCompteDansCalculMoyenne());
    EXPECT_EQ(p->EffectifMax(), 1u);
    ASSERT_NE(p->GetEvaluationOptimiseur(), nullptr);
    // With half-board places taken, they count.
    const auto avec = calcul({ppcDemiPension});
    // Place 4 lies between the courses at 0 and 7, so once the option lets half-board places in,
    // the pupil is both expected and free there.
    ASSERT_TRUE(avec->GetPlage(4, TypeGenrePeriode::SemaineAB, r));
    EXPECT_TRUE(r->PrendreEnCompteDansCalculMoyenne());
    EXPECT_EQ(r->EffectifTotalConcerne(), 1);
}

// The update after moves answers what a whole calculation of the same timetable answers:
// pupils of classes and of parts, with and without half-board, one with an exit
// authorisation; a course of two places, one of one week, several moves between two updates,
// a course taken off, its status or weeks changed, a course added and the regimes changed.
TEST_F(PermanenceEleve, LaMiseAJourApresDesDeplacementsRefaitLeCalculEntier) {
    DemiPensionLundi();
    const uint32_t d = Classe(u"3B"_s);
    const uint32_t c1 = Partie(C, u"G1"_s), c2 = Partie(C, u"G2"_s), d1 = Partie(d, u"D1"_s);
    const uint32_t sortie = Autorisation(OCASo_Utilisateur, BAS_TavSemaine, BAS_Fixe, 6);
    // The first three pupils belong to C and the last two to the second class; numbers 1 and 4
    // take half-board, number 2 has an exit fixed at 6. Number 3 is put in no part below, so
    // courses of the class reach that pupil and those of a part do not.
    std::vector<uint32_t> eleves = {EleveDe(C), EleveDe(C, 0, true), EleveDe(C, sortie), EleveDe(d),
                                    EleveDe(d, 0, true)};
    InscrireEleve(*Base, eleves[0], G::PartieDivision, c1);
    InscrireEleve(*Base, eleves[1], G::PartieDivision, c2);
    InscrireEleve(*Base, eleves[2], G::PartieDivision, c1);
    InscrireEleve(*Base, eleves[4], G::PartieDivision, d1);
    std::vector<uint32_t> regimes;
    for (uint32_t e : eleves)
        regimes.push_back(Base->XiEleve->GetExistant(e).ScolariteActive.NumeroRegimeEleve);
    TCoursAuHasardEssai cours(*this);
    const uint32_t ppc = cours.Ppc();
    ASSERT_GE(ppc, 2 * Ppj);
    // Five resources with three courses make 15, and the two calls after the loop bring the total
    // to 17.
    for (const auto &[g, r] : {std::pair{G::Classe, C},
                               {G::Classe, d},
                               {G::PartieDivision, c1},
                               {G::PartieDivision, c2},
                               {G::PartieDivision, d1}})
        for (int k = 0; k < 3; ++k) cours.Ajouter(g, r, 1, Toutes);
    cours.Ajouter(G::Classe, d, 2, Toutes);
    cours.Ajouter(G::PartieDivision, c1, 1, TypeDomaine::FromArray({1, 3}));
    const TypeDomaine domaine = TypeDomaine::FromArray({1, 2});
    const TypeSelectionPermanence selection{{C, d}, {c1, c2, d1}, TypeEnsembleCardinal(eleves)};
    const TypeOptionsPlagePermanence options[] = {{ppcDebutFinJournee, ppcUniquementSemaineAB},
                                                  {ppcUniquementSemaineAB},
                                                  {},
                                                  {ppcAutorisationSortie},
                                                  {ppcIndisponibilite, ppcDemiPension}};
    for (const TypeOptionsPlagePermanence o : options) {
        // The full list is taken again for each option set, because step 45 shortens this copy.
        std::vector<uint32_t> retenus = regimes;
        // Capturing retenus by reference matters: after the pop_back at step 45 the fresh
        // calculations must take the shorter list too. Captured by value, they would keep the old
        // one and could differ from suivie for a reason that has nothing to do with the update.
        const auto calcul = [&] {
            auto p =
                std::make_unique<TPermanenceEleveDomaine>(*Base, domaine, [] { return 45180.0; });
            p->SetOptionsLibre({lpcPlaceSansCours});
            p->SetOptionsPlage(o);
            p->SetRegimes(retenus);
            return p;
        };
        const auto suivie = calcul();
        EXPECT_FALSE(suivie->Actualiser());
        ASSERT_TRUE(suivie->Calculer(selection));
        for (int etape = 0; etape < 60; ++etape) {
            cours.Etape(etape);
            if (etape == 30) cours.Ajouter(G::Classe, C, 1, Toutes);
            if (etape == 45) {
                retenus.pop_back();
                // Actualiser follows, not Calculer, so the update has to take in a change of
                // regimes as well as the moves.
                suivie->SetRegimes(retenus);
            }
            ASSERT_TRUE(suivie->Actualiser());
            const auto entiere = calcul();
            ASSERT_TRUE(entiere->Calculer(selection));
            // Four periods are read at each place because a place can have one range for both
            // weeks or one for each; looking under a single period could miss a range kept or
            // dropped in another.
            for (uint32_t p = 0; p < ppc; ++p)
                for (const TypeGenrePeriode periode :
                     {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB,
                      TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineQ}) {
                    TPlagePermanence *x = nullptr, *y = nullptr;
                    ASSERT_EQ(suivie->GetPlage(p, periode, x), entiere->GetPlage(p, periode, y))
                        << "place " << p << " etape " << etape;
                    if (!x) continue;
                    // The calculation works on a domain, yet its ranges are read as
                    // TPlagePermanenceEleveCycle, so the cast succeeds only as long as the
                    // domain's range type derives from that one.
                    auto *rx = dynamic_cast<TPlagePermanenceEleveCycle *>(x);
                    auto *ry = dynamic_cast<TPlagePermanenceEleveCycle *>(y);
                    ASSERT_TRUE(rx && ry);
                    EXPECT_TRUE(rx->GetElevesConcernes() == ry->GetElevesConcernes())
                        << "place " << p << " etape " << etape;
                    // Expected pupils are compared apart from the free ones: a pupil who is
                    // expected but busy is in this set and not in the other, so a difference there
                    // would not show above.
                    EXPECT_TRUE(rx->GetElevesAttendus() == ry->GetElevesAttendus())
                        << "place " << p << " etape " << etape;
                    EXPECT_EQ(x->PrendreEnCompteDansCalculMoyenne(),
                              y->PrendreEnCompteDansCalculMoyenne());
                }
            AttendreMemesStatistiques(*suivie, *entiere, etape);
        }
    }
}

TEST_F(PermanenceEleve, LaFabriqueParGenres) {
    // The first flag asks for a single cycle and the second for pupils. From weeks 2 and 3, the
    // single-cycle calculation of classes keeps the first, 2, while the domain one keeps both.
    const TypeDomaine d = TypeDomaine::FromArray({2, 3});
    // The temporary owner lives until the end of the full expression, so the object still exists
    // while its type is tested.
    EXPECT_NE(
        dynamic_cast<TPermanenceEleveCycle *>(CreerPermanence(*Base, true, d, true, {}).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<TPermanenceClasseCycle *>(CreerPermanence(*Base, true, d, false, {}).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<TPermanenceEleveDomaine *>(CreerPermanence(*Base, false, d, true, {}).get()),
        nullptr);
    const auto classes = CreerPermanence(*Base, false, d, false, {});
    EXPECT_NE(dynamic_cast<TPermanenceClasseDomaine *>(classes.get()), nullptr);
    EXPECT_EQ(classes->GetDomaine(), d);
    EXPECT_EQ(CreerPermanence(*Base, true, d, false, {})->GetDomaine(),
              TypeDomaine::FromArray({2}));
}

// Who is free at place 2 on a date domain, by class and part. Each class has halves H1 and
// H2 (pupils 0-1 and 2-3) and courses at 0 and 7; a busy half leaves the other free, unless
// a free pupil is in no free part, its partition is not peopled by its pupils, or a part of
// another partition of the class has a course there. A class busy on week A only is free in
// week B.
TEST_F(PermanenceEleve, LOccupationParClasseEtPartie) {
    const auto partition = [&](uint32_t AClasse) {
        TypePartition r;
        Base->XiPartition->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = QStringLiteral("P%1").arg(Base->XiPartition->NombreArticles());
        return Base->XiPartition->Creer(r);
    };
    const auto partie = [&](uint32_t AClasse, uint32_t APartition, uint32_t AEffectif = 0) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = APartition;
        r.Nom = QStringLiteral("Q%1").arg(Base->XiPartieDeClasse->NombreArticles());
        // The headcount is entered on the part itself, apart from the pupils enrolled in it. At 0
        // the enrolled pupils alone say who is there; PartieSaisie uses 12 with no pupil behind
        // it.
        r.Effectif = AEffectif;
        return Base->XiPartieDeClasse->Creer(r);
    };
    // A course of one place, of both weeks unless told.
    const auto cours = [&](uint32_t APlace, G AGenre, uint32_t ARessource,
                           TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
        const uint32_t n = CoursPlace(1, APlace, Toutes);
        TypeCours r = Base->XiCours->GetExistant(n);
        r.Periode = APeriode;
        Base->XiCours->Modifier(n, r);
        Lier(n, AGenre, ARessource);
    };
    enum Variante {
        Moities,
        EleveHorsPartie,
        PartieSaisie,
        AutrePartitionOccupee,
        AutrePartitionAilleurs,
        SemaineASeule
    };
    using TOccupation = TPlagePermanence::TypeOccupationClassePartie;
    for (const Variante k : {Moities, EleveHorsPartie, PartieSaisie, AutrePartitionOccupee,
                             AutrePartitionAilleurs, SemaineASeule}) {
        SCOPED_TRACE(int(k));
        // Each variant has its own class, V0 to V5, in the same base, and the selection is limited
        // to it, its parts and its pupils, so earlier variants do not weigh on later ones.
        const uint32_t c = Classe(QStringLiteral("V%1").arg(int(k)));
        const uint32_t moities = partition(c);
        const uint32_t h1 = partie(c, moities), h2 = partie(c, moities);
        std::vector<uint32_t> e;
        for (int i = 0; i < 4; ++i) {
            e.push_back(EleveDe(c));
            InscrireEleve(*Base, e.back(), G::PartieDivision, i < 2 ? h1 : h2);
        }
        cours(0, G::Classe, c);
        cours(7, G::Classe, c);
        // The fifth pupil is free at 2 but in neither half. Reporting h1 alone would leave that
        // pupil out, so the class is expected as partly free.
        if (k == EleveHorsPartie) e.push_back(EleveDe(c));
        // This part shares the partition of the halves and has a headcount of 12 without pupils.
        // The enrolled pupils then no longer describe the partition, and the class is again
        // expected as partly free.
        if (k == PartieSaisie) partie(c, moities, 12);
        if (k == AutrePartitionOccupee || k == AutrePartitionAilleurs) {
            const uint32_t o = partie(c, partition(c));
            InscrireEleve(*Base, e[3], G::PartieDivision, o);
            // The other partition's part holds e[3], who is also in h2. With its course at 2, h1
            // can no longer stand for the free pupils and the class becomes partial; with the
            // course at 3, the answer at 2 is the same as in Moities. Part o is then not listed
            // although it has no course at 2, as its pupil is busy with h2.
            cours(k == AutrePartitionOccupee ? 2 : 3, G::PartieDivision, o);
        }
        TypeGenrePeriode periode = TypeGenrePeriode::SemaineAB;
        if (k == SemaineASeule) {
            // h2 gets no course at 2 in this variant. The class is busy there in week A, and the
            // range is looked up in week B, where the whole class is free.
            cours(2, G::Classe, c, TypeGenrePeriode::SemaineA);
            periode = TypeGenrePeriode::SemaineB;
        } else
            cours(2, G::PartieDivision, h2);
        TPermanenceEleveDomaine p(*Base, TypeDomaine::FromArray({1, 2}), [] { return 45180.0; });
        p.SetOptionsLibre({lpcPlaceSansCours});
        p.SetOptionsPlage({ppcDemiPension});
        p.SetFusionnerPlages(false);
        p.SetRegimes(std::vector<uint32_t>{
            Base->XiEleve->GetExistant(e[0]).ScolariteActive.NumeroRegimeEleve});
        // The parts are read back from the base, so the selection takes in those that some
        // variants add to the two halves.
        const TCardinalDynArray parties = Base->XiPartieDeClasse->PartiesDeLaClasse(c);
        ASSERT_TRUE(p.Calculer({{c},
                                TypeEnsembleCardinal(std::span<const uint32_t>(parties)),
                                TypeEnsembleCardinal(std::span<const uint32_t>(e))}));
        TPlagePermanence *r = nullptr;
        ASSERT_TRUE(p.GetPlage(2, periode, r));
        ASSERT_NE(dynamic_cast<TPlagePermanenceEleveDomaine *>(r), nullptr);
        const TOccupation o = r->GetOccupationClassePartie();
        // One of the three lists is filled for each variant, and the others must come out empty.
        // The list of partly free parts has no field set here because it is expected empty
        // throughout.
        TOccupation attendu;
        switch (k) {
        case Moities:
        case AutrePartitionAilleurs: attendu.FNumerosPartiesLibres = {h1}; break;
        case EleveHorsPartie:
        case PartieSaisie:
        case AutrePartitionOccupee: attendu.FNumerosClassesPartielles = {c}; break;
        case SemaineASeule: attendu.FNumerosClassesLibres = {c}; break;
        }
        // As vectors: Qt compares an emptied list with an empty one through a null pointer.
        const auto v = [](const TCardinalDynArray &A) {
            return std::vector<uint32_t>(A.begin(), A.end());
        };
        EXPECT_EQ(v(o.FNumerosClassesLibres), v(attendu.FNumerosClassesLibres));
        EXPECT_EQ(v(o.FNumerosClassesPartielles), v(attendu.FNumerosClassesPartielles));
        EXPECT_EQ(v(o.FNumerosPartiesLibres), v(attendu.FNumerosPartiesLibres));
        EXPECT_TRUE(o.FNumerosPartiesPartielles.isEmpty());
    }
}

TEST(PlagePermanence, LOccupationParClasseEtPartieSurLesElevesSeulement) {
    TPlagePermanenceClasseDomaine r(0, 1, TypeGenrePeriode::SemaineAB, nullptr);
    // A range of classes has no pupils to examine, so the call must throw. Catching by hand
    // instead of using EXPECT_THROW lets the message be checked too, and ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        r.GetOccupationClassePartie();
        ADD_FAILURE();
    } catch (const Exception &x) {
        EXPECT_EQ(x.Message(), u"A N'utiliser qu'avec des permanences sur les eleves"_s);
    }
}
} // namespace
