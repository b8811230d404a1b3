/*
 * Covers the course objects of the grid, their blocks, the lists and sets that hold them, and the
 * markers used to move them. A course holds its blocks, one per band, while a holder count and a
 * state decide who keeps it alive and whether a temporary course is deleted with it. Markers are
 * created from a course and its marked blocks, and add to that count or not according to the
 * state. The tests therefore follow counts and deletions as closely as positions, and scopes and
 * resets are placed so that destructors run before the checks.
 */
#include "calc/grille/GrilleEssai.h"
#include "calc/grille/Marqueur.h"

#include <gtest/gtest.h>

#include <memory>

using namespace grille_essai;

namespace {

// A course whose blocks are owned by it; released by the test through unique_ptr.
std::unique_ptr<TInfoCours>
Cours(uint32_t ANumero, TypePosition APosition,
      std::initializer_list<std::pair<int32_t, TypeMarqueBloc>> ABlocs = {}) {
    auto c = std::make_unique<TInfoCours>(7, ANumero, APosition);
    // Creates the block of the band before marking it. Bands of the position that are not listed
    // here get no block.
    for (const auto &[tranche, marque] : ABlocs) c->InstancierInfoBloc(tranche)->Marquer(marque);
    return c;
}

// Adds nothing but a distinct type, so that two courses with equal keys can differ by class alone.
class TAutreCours : public TInfoCours {
public:
    using TInfoCours::TInfoCours;
};

} // namespace

TEST(InfoCours, EtatsEtCompteur) {
    int32_t suppressions = 0;
    // Captures the counter by reference, so the counter is declared first and outlives every
    // course that may call this.
    const TypeMethodeSuppressionCoursTmp suppresseur = [&](TypeGenreRef, uint32_t) {
        ++suppressions;
    };
    const TInfoCours dependance(7, 99, Pos({1}, 0, 1));
    struct TCas {
        const char *Nom;
        // Applied to a fresh course. The order of calls inside matters, as the case that becomes a
        // marker first and simulated second shows: it counts as placed without any block.
        std::function<void(TInfoCours &)> Preparer;
        TypePlacabiliteInfoCours Attendu;
    } cas[] = {
        {"sans bloc ni rien", [](TInfoCours &) {}, cInfoCoursPlace},
        {"avec un bloc", [](TInfoCours &c) { c.InstancierInfoBloc(1); }, cInfoCoursPlace},
        {"simulé avec bloc",
         [&](TInfoCours &c) {
             c.InstancierInfoBloc(1);
             c.DeclarerSimule(500, 7, suppresseur);
         },
         cInfoCoursSimulePlace},
        {"simulé sans bloc", [&](TInfoCours &c) { c.DeclarerSimule(500, 7, suppresseur); },
         cInfoCoursSimuleNonPlace},
        {"simulé et marqueur",
         [&](TInfoCours &c) {
             c.DeclarerExterneSpecialeMarqueur(dependance);
             c.DeclarerSimule(500, 7, suppresseur);
         },
         cInfoCoursSimulePlace},
        {"manuel", [&](TInfoCours &c) { c.DeclarerManuel(suppresseur); }, cInfoCoursManuel},
        {"non placé", [](TInfoCours &c) { c.DeclarerExterneNonPlace(); }, cInfoCoursNonPlace},
        {"marqueur spécial", [&](TInfoCours &c) { c.DeclarerExterneSpecialeMarqueur(dependance); },
         cInfoCoursSpecialeMarqueur},
    };
    for (const TCas &k : cas) {
        // Built and destroyed in each turn, so a simulated or manual course calls the deleter
        // before the next case starts.
        TInfoCours c(7, 12, Pos({1, 2}, 0, 1));
        k.Preparer(c);
        EXPECT_EQ(c.Placabilite(), k.Attendu) << k.Nom;
    }
    // The simulated ones deleted their temporary course on destruction, the manual one too.
    EXPECT_EQ(suppressions, 4);

    // DecRef never falls below 0 and answers whether the last holder went.
    struct TCasRef {
        // A new course starts with one holder, so the test reaches 0 through one DecRef and 2
        // through one AddRef. At 0, a further DecRef stays at 0 and still answers true.
        int32_t Avant;
        int32_t Apres;
        bool Dernier;
    } refs[] = {{0, 0, true}, {1, 0, true}, {2, 1, false}};
    for (const TCasRef &k : refs) {
        TInfoCours c(7, 1, Pos({1}, 0, 1));
        if (k.Avant == 0) c.DecRef();
        if (k.Avant == 2) c.AddRef();
        EXPECT_EQ(c.DecRef(), k.Dernier) << k.Avant;
        EXPECT_EQ(c.RefCount(), k.Apres) << k.Avant;
    }

    // A special marker counts from 0 by its markers; a plain course ignores IncRefMarqueur.
    TInfoCours marqueur(7, 2, Pos({1}, 0, 1));
    EXPECT_FALSE(marqueur.IncRefMarqueur(1));
    EXPECT_EQ(marqueur.RefCount(), 1);
    // The count drops from 1 to 0, because from here on only markers hold the course.
    marqueur.DeclarerExterneSpecialeMarqueur(dependance);
    EXPECT_EQ(marqueur.RefCount(), 0);
    EXPECT_EQ(marqueur.DependanceExterne(), TypeIntegerCardinal(7, 99));
    EXPECT_FALSE(marqueur.IncRefMarqueur(1));
    // Back to 0: true tells the caller that the last marker has gone.
    EXPECT_TRUE(marqueur.IncRefMarqueur(-1));
    // Leaving the marker state gives the course its ordinary single holder back.
    marqueur.DeclarerExterneNonPlace();
    EXPECT_EQ(marqueur.RefCount(), 1);
}

TEST(InfoCours, SimulationEtDestruction) {
    // Declared outside the scope below, as the course writes to it while being destroyed.
    QList<QPair<int32_t, uint32_t>> supprimes;
    {
        TInfoCours c(7, 12, Pos({1}, 0, 1));
        // The number comes before the genre here, but the resulting reference is genre then
        // number: (8, 500).
        c.DeclarerSimule(500, 8, [&](TypeGenreRef G, uint32_t N) { supprimes.append({G, N}); });
        EXPECT_EQ(c.GetRef(), TypeIntegerCardinal(8, 500));
        EXPECT_EQ(c.GetRefOrigine(), TypeIntegerCardinal(7, 12));
        // Calls the deleter at once with the temporary reference and makes GetRef return the
        // original one again.
        c.DeclarerNonSimule();
        EXPECT_EQ(c.GetRef(), TypeIntegerCardinal(7, 12));
        EXPECT_EQ(c.GetRefOrigine(), c.GetRef());
        c.DeclarerNonSimule(); // no longer simulated: nothing
        EXPECT_EQ(supprimes, (QList<QPair<int32_t, uint32_t>>{{8, 500}}));
        // A course that left the simulated state can enter it again, with a new temporary number.
        c.DeclarerSimule(501, 8, [&](TypeGenreRef G, uint32_t N) { supprimes.append({G, N}); });
        c.InstancierInfoBloc(1);
    }
    // Destroyed while simulated: the temporary course goes with its blocks.
    EXPECT_EQ(supprimes.size(), 2);
    EXPECT_EQ(supprimes.last(), (QPair<int32_t, uint32_t>{8, 501}));
}

TEST(InfoCours, BlocsMarquesEtResidus) {
    auto c = Cours(12, Pos({1, 2, 3}, 0, 2), {{1, cBlocSelectionne}, {2, cBlocNormal}});
    TInfoBloc *b1 = c->InfosBlocs.Item(0);
    TInfoBloc *b2 = c->InfosBlocs.Item(1);
    // Asking again for a band that has a block gives the same block, never a second one.
    EXPECT_EQ(c->InstancierInfoBloc(2), b2);

    // Marquer and the permutation counter.
    const int32_t avant = TInfoBloc::CompteurChangementsPermutation();
    // Marquer answers whether the mark changed, so repeating the same mark gives false.
    EXPECT_FALSE(b1->Marquer(cBlocSelectionne));
    EXPECT_TRUE(b1->Marquer(cBlocNormal)); // from selected: counter unchanged
    EXPECT_EQ(TInfoBloc::CompteurChangementsPermutation(), avant);
    b1->Marquer(cBlocPermutableAvecPb);
    EXPECT_TRUE(b1->Marquer(cBlocNormal));
    // The counter is shared by all blocks, hence the comparison with a starting value. Going to
    // cBlocPermutableAvecPb and back adds 1 in total, not 2.
    EXPECT_EQ(TInfoBloc::CompteurChangementsPermutation(), avant + 1);

    // Marked bands, residues left out; no mark asked gives no band.
    b1->Marquer(cBlocSelectionne);
    // Band 3 belongs to the course but has no block, so it cannot appear in the marked position
    // below.
    b2->Marquer(cBlocGenant);
    EXPECT_EQ(c->GetPositionMarquee({cBlocSelectionne, cBlocGenant}).Tranches,
              (TypeEnsembleInteger{1, 2}));
    EXPECT_TRUE(c->GetPositionMarquee({}).Tranches.IsEmpty());
    // Only the bands are filtered: the duration stays that of the course even when no band is
    // left.
    EXPECT_EQ(c->GetPositionMarquee({}).Duree, 2);

    // A residue for good, even when the band comes back.
    c->Position.Tranches = {1, 3};
    EXPECT_FALSE(b1->EstResiduInvalide());
    // More than a question: a block whose band has left the position becomes a residue here and
    // its mark returns to normal. The call must be made while the band is missing, as the state is
    // then kept.
    EXPECT_TRUE(b2->EstResiduInvalide());
    EXPECT_EQ(b2->FMarque, cBlocNormal);
    c->Position.Tranches = {1, 2, 3};
    EXPECT_TRUE(b2->EstResiduInvalide());
    EXPECT_EQ(c->GetPositionMarquee({cBlocSelectionne, cBlocNormal}).Tranches,
              (TypeEnsembleInteger{1}));

    // Keys: with or without the band, the parent's number when there is one.
    TCours enfant(7, 40, Pos({1}, 0, 1));
    // Only the parent keys use this number; the course's own keys keep 40.
    enfant.Pere = 12;
    TInfoBloc *be = enfant.InstancierInfoBloc(1);
    EXPECT_EQ(be->PseudoHash(true), (TypeHashBloc{7, 40, 1}));
    // Without the band, 0 takes its place, so the blocks of a course share one key.
    EXPECT_EQ(be->PseudoHash(false), (TypeHashBloc{7, 40, 0}));
    EXPECT_EQ(be->PseudoHashPere(true), (TypeHashBloc{7, 12, 1}));
    EXPECT_EQ(b1->PseudoHashPere(true), b1->PseudoHash(true));

    // A separate object with the same genre and number as c, in a band c does not have: courses
    // are matched by reference, not by address or band.
    auto autre = Cours(12, Pos({5}, 0, 1), {{5, cBlocNormal}});
    const std::array<TInfoBloc *, 1> autres{autre->InfosBlocs.Item(0)};
    EXPECT_TRUE(b1->ConcerneMemeCours(autres));
    // The parent number 12 does not count here: a course numbered 40 is not the same course as its
    // parent.
    EXPECT_FALSE(be->ConcerneMemeCours(autres));
    const std::array<TInfoBloc *, 1> lui{be};
    EXPECT_TRUE(be->ConcerneMemeCours(lui));
}

TEST(InfoCours, CaptureDesBlocs) {
    auto garde = Cours(12, Pos({1, 2}, 0, 1), {{1, cBlocNormal}});
    // Band 3 has a block but is not in the position, which is what allows it to become a residue.
    auto doublon = Cours(12, Pos({1, 2}, 0, 1), {{2, cBlocSelectionne}, {3, cBlocNormal}});
    doublon->AddRef();
    doublon->AddRef();
    TInfoBloc *residu = doublon->InfosBlocs.Item(1);
    // Called for its effect: the block must already be a residue when the blocks are captured.
    residu->EstResiduInvalide(); // band 3 left the position
    garde->CapturerBlocs(*doublon);
    // One course had 1 holder and the other 3; the result is 3, not the sum 4.
    EXPECT_EQ(garde->RefCount(), 3);
    EXPECT_TRUE(doublon->InfosBlocs.IsEmpty());
    ASSERT_EQ(garde->InfosBlocs.Count(), 3);
    // A live block now points to the course that captured it, otherwise it would still lead to the
    // duplicate.
    EXPECT_EQ(garde->InfosBlocs.Item(1)->FInfoCours, garde.get());
    // A residue keeps its old link (it is freed by the list that now owns it).
    EXPECT_EQ(residu->FInfoCours, doublon.get());
    // The mark travelled with its block, since band 2 was selected in the duplicate only.
    EXPECT_EQ(garde->GetPositionMarquee({cBlocSelectionne}).Tranches, (TypeEnsembleInteger{2}));
}

TEST(InfoCours, ListesEtEnsembles) {
    auto c1 = Cours(1, Pos({1}, 2, 2, TypeCouloirs{0}), {{1, cBlocNormal}});
    auto c2 = Cours(2, Pos({2}, 5, 1, TypeCouloirs{1}), {{2, cBlocNormal}});
    auto c3 = Cours(3, Pos({1}, 6, 3, TypeCouloirs{2}), {{1, cBlocNormal}});
    TInfoBloc *b1 = c1->InfosBlocs.Item(0), *b2 = c2->InfosBlocs.Item(0),
              *b3 = c3->InfosBlocs.Item(0);

    TypeListeInfoBlocs l;
    EXPECT_THROW(l.Item(0), ERangeError);
    // Alternates b3 and b1 beginning with b3, so b3 is at 0, 2, 4, 6, 8 and b1 at 1, 3, 5, 7. The
    // searches below rely on this.
    for (int32_t i = 0; i < 9; ++i) l.Append(i % 2 ? b1 : b3);
    EXPECT_EQ(l.Capacite(), 12); // 8, then 8 + 4
    EXPECT_THROW(l.Item(-1), ERangeError);
    EXPECT_THROW(l.SetItemStrict(9, b2), ERangeError);
    EXPECT_EQ(l.Chercher(b1), 1);
    // A negative start counts from the end: 9 - 2 = 7, where b1 is found at once.
    EXPECT_EQ(l.Chercher(b1, -2), 7);
    EXPECT_EQ(l.ChercherDepuisFin(b1), 7);
    // The bound itself is left out: searching back from 7 skips the b1 standing there and finds
    // the one at 5.
    EXPECT_EQ(l.ChercherDepuisFin(b1, 7), 5);
    // Absence is tested by sign only, so no particular negative value is relied upon.
    EXPECT_LT(l.Chercher(b2), 0);
    // Removes the last b3, at index 8, not the first at 0, and answers the index it had.
    EXPECT_EQ(l.RemoveOnce(b3, true), 8);

    // Covering position: one band shared keeps it, two bands give none.
    const TypePosition memeTranche = TypeListeInfoBlocs({b1, b3}).PositionCouvrante();
    EXPECT_EQ(memeTranche.Tranches, (TypeEnsembleInteger{1}));
    EXPECT_EQ(memeTranche.HoraireDebut, 2);
    // From row 2 to the end of the later course, 6 + 3 = 9, which gives 7 rows. The gap between
    // the two is covered as well.
    EXPECT_EQ(memeTranche.Duree, 7);
    EXPECT_EQ(memeTranche.Couloirs, (TypeCouloirs{0, 2}));
    const TypePosition deux = TypeListeInfoBlocs({b1, b2}).PositionCouvrante();
    EXPECT_TRUE(deux.Tranches.IsEmpty());
    // Rows 2 to 5 + 1 = 6 give 4: losing the bands does not change the rows covered.
    EXPECT_EQ(deux.Duree, 4);
    EXPECT_TRUE(TypeListeInfoBlocs().PositionCouvrante().EstVide());

    // The course set: by class, then genre (signed), then number (unsigned); equal keys once.
    TInfoCours a(-1, 5, {}), b(3, 0xFFFFFFF0u, {}), c(3, 1, {});
    // Same genre and number as c but another class, so both must fit in the set.
    TAutreCours d(3, 1, {});
    // Equal to c in class, genre and number. It is never added, only used to find and remove c by
    // key.
    TInfoCours egal(3, 1, {});
    TypeEnsembleInfoCours e;
    for (TInfoCours *x : {static_cast<TInfoCours *>(&b), &c, &a, static_cast<TInfoCours *>(&d)})
        EXPECT_TRUE(e.Add(x));
    EXPECT_FALSE(e.Add(&egal));
    ASSERT_EQ(e.Count(), 4);
    // The order between classes is not checked, so the courses of one class are picked out. Among
    // them, genre -1 must come before 3, and number 0xFFFFFFF0 after 1, which a signed comparison
    // would reverse.
    QList<TInfoCours *> memeClasse;
    for (TInfoCours *x : e)
        if (typeid(*x) == typeid(TInfoCours)) memeClasse.append(x);
    EXPECT_EQ(memeClasse, (QList<TInfoCours *>{&a, &c, &b}));
    int32_t pos = -1;
    EXPECT_TRUE(e.FindPos(&egal, pos));
    EXPECT_EQ(e.GetVal(pos), &c);
    // Removes c although another object is passed; the second call finds nothing with that key.
    EXPECT_TRUE(e.Remove(&egal));
    EXPECT_FALSE(e.Remove(&egal));
}

TEST(InfoCours, TranchesParRefCoursMarque) {
    TTranchesParRefCoursMarque t;
    const std::array<uint32_t, 3> numeros{4, 5, 6};
    // Stores the single band -1 for each course, meaning all its bands.
    t.AddToutesTranches(7, numeros, cBlocSelectionne);
    EXPECT_EQ(t.Count(), 3);
    for (const uint32_t n : numeros)
        EXPECT_EQ(t.Tranches({7, n}, cBlocSelectionne), (QList<int32_t>{-1}));
    const std::array<int32_t, 2> tranches{2, 3};
    // Course 4 already has an entry for cBlocSelectionne. Another mark makes a separate entry,
    // which brings the count to 4, while the same course and mark a second time throws.
    t.AddPourTranches(7, 4, cBlocGenant, tranches);
    EXPECT_THROW(t.AddPourTranches(7, 4, cBlocGenant, tranches), EListError);
    EXPECT_EQ(t.Count(), 4);
    t.CoursNonPlace = {7, 9};

    // The copy takes everything; Assign leaves OrigineViaBloc as it was.
    TTranchesParRefCoursMarque viaBloc = TTranchesParRefCoursMarque::CreateViaBloc();
    EXPECT_TRUE(viaBloc.OrigineViaBloc);
    const TTranchesParRefCoursMarque copieViaBloc(viaBloc);
    EXPECT_TRUE(copieViaBloc.OrigineViaBloc);
    viaBloc.Assign(t);
    EXPECT_TRUE(viaBloc.OrigineViaBloc);
    EXPECT_EQ(viaBloc.Count(), 4);
    EXPECT_EQ(viaBloc.CoursNonPlace, TypeIntegerCardinal(7, 9));
    // Empties the unplaced course reference too, not just the entries.
    viaBloc.Vider();
    EXPECT_EQ(viaBloc.Count(), 0);
    EXPECT_EQ(viaBloc.CoursNonPlace, TypeIntegerCardinal());
}

TEST(Marqueur, SelectionALaCreation) {
    // Picked up from bands 1 and 3 without selecting the recommendations.
    auto c = Cours(12, Pos({1, 3}, 2, 2), {{1, cBlocSelectionne}, {3, cBlocSelectionne}});
    // The last argument false leaves the recommended bands unselected when there are several of
    // them.
    std::unique_ptr<TMarqueur> m(TMarqueur::CreateDeplacement(c.get(), {}, {}, false));
    EXPECT_TRUE(m->TranchesSelectionnees().IsEmpty());
    EXPECT_EQ(m->TranchesRecommandees(), (TypeListeInteger{1, 3}));
    // With two recommended bands there is no single one, and the answer is -1.
    EXPECT_EQ(m->MonoTranche(), -1);
    m->ToggleTrancheSelectionnee(3);
    EXPECT_EQ(m->TranchesSelectionnees(), (TypeListeInteger{3}));
    // Band 3 is one of the bands the course was picked up from, so selecting it adds nothing
    // outside the origin.
    EXPECT_EQ(m->TranchesHorsOrigine().Count(), 0);
    m->ToggleTrancheSelectionnee(3);
    EXPECT_TRUE(m->TranchesSelectionnees().IsEmpty());
    // Selects all the recommended bands, whatever was toggled before.
    m->ReinitialiserSelection();
    EXPECT_EQ(m->TranchesSelectionnees(), (TypeListeInteger{1, 3}));
    m.reset();

    // From band 2 only: toggling is ignored. Bands added and excluded.
    auto d = Cours(13, Pos({1, 2, 4}, 0, 1), {{2, cBlocSelectionne}, {1, cBlocNormal}});
    const std::array<int32_t, 1> supp{5};
    m.reset(TMarqueur::CreateDeplacement(d.get(), supp, {}, false));
    // One original band, so it is given by number. It is also selected from the start, although
    // false was passed at creation.
    EXPECT_EQ(m->MonoTranche(), 2);
    m->ToggleTrancheSelectionnee(4);
    EXPECT_EQ(m->TranchesSelectionnees(), (TypeListeInteger{2}));
    // The extra band 5 joins the marker's position but not the selection, and the marker still
    // counts as unchanged.
    EXPECT_EQ(m->PositionMarqueur().Tranches, (TypeEnsembleInteger{2, 5}));
    EXPECT_TRUE(m->EstInchange());
    m.reset();

    // No marked block: every band; excluding all of them leaves an empty marker.
    const std::array<int32_t, 3> tout{1, 2, 4};
    m.reset(TMarqueur::CreateDeplacement(d.get(), {}, tout, true));
    EXPECT_TRUE(m->EstVide());
    EXPECT_TRUE(m->TranchesOrigines().IsEmpty());
    // A null course is accepted. The extra band is then not enough to make a position: the marker
    // is empty.
    m.reset(TMarqueur::CreateDeplacement(nullptr, supp, {}, true));
    EXPECT_TRUE(m->EstVide());
    EXPECT_FALSE(m->EstInchange());
    // The markers created from d are gone by now, and each gave back the hold it took.
    EXPECT_EQ(d->RefCount(), 1);
}

TEST(Marqueur, DetenteursSelonEtat) {
    // A placed course is held; an unplaced one is not; a special marker is counted by its
    // markers and freed by the last.
    auto place = Cours(1, Pos({1}, 0, 1), {{1, cBlocSelectionne}});
    auto nonPlace = Cours(2, Pos({1}, 0, 1));
    nonPlace->DeclarerExterneNonPlace();
    {
        std::unique_ptr<TMarqueur> m1(TMarqueur::CreateDeplacement(place.get(), {}, {}, true));
        std::unique_ptr<TMarqueur> m2(
            TMarqueur::CreateMeilleurePlace(Pos({1}, 3, 1), nonPlace.get()));
        // One for the test's own pointer and one for the marker, which releases its share at the
        // end of the scope.
        EXPECT_EQ(place->RefCount(), 2);
        EXPECT_EQ(nonPlace->RefCount(), 1);
        EXPECT_TRUE(m2->EstNonPlace());
        EXPECT_TRUE(m2->EstNonPlaceOuExterne());
        // A best place marker takes its selection from the position given to it, not from blocks,
        // as this course has none.
        EXPECT_EQ(m2->TranchesSelectionnees(), (TypeListeInteger{1}));
    }
    EXPECT_EQ(place->RefCount(), 1);
    EXPECT_EQ(nonPlace->RefCount(), 1);

    // Held by a raw pointer because the last marker deletes it; a unique_ptr would free it a
    // second time.
    TInfoCours *special = new TInfoCours(7, 3, Pos({1, 2}, 0, 1));
    special->DeclarerExterneSpecialeMarqueur(*place);
    auto *m1 = TMarqueur::CreateDeplacement(special, {}, {}, true);
    auto *m2 = TMarqueur::CreateMeilleurePlace(Pos({2}, 0, 1), special);
    // Exactly the two markers: the creator's own hold disappeared when the course became a special
    // marker.
    EXPECT_EQ(special->RefCount(), 2);
    EXPECT_EQ(m1->TranchesSelectionnees(), (TypeListeInteger{1, 2})); // external: every band
    EXPECT_TRUE(m1->EstNonPlaceOuExterne());
    delete m1;
    EXPECT_EQ(special->RefCount(), 1);
    delete m2; // the last marker frees it (LeakSanitizer would tell otherwise)
}

TEST(Marqueur, RetaillagesEtCoincidence) {
    TAffichage affichage;
    // Lanes 0 to 3 exist in the grid, one more than the course uses, so that it can grow by a
    // lane.
    affichage.AjouterGrille({1, 2}, {0, 1, 2, 3});
    const TPtr<TInfoGrilleDim> g = affichage.Grilles.front();
    auto c = Cours(12, Pos({1, 2}, 4, 3, TypeCouloirs{0, 1, 2}),
                   {{1, cBlocSelectionne}, {2, cBlocSelectionne}});
    std::unique_ptr<TMarqueur> m(TMarqueur::CreateDeplacement(c.get(), {}, {}, true));
    EXPECT_TRUE(m->EstInchange());
    EXPECT_TRUE(m->CoincideAvec(c->Position));
    struct TCas {
        const char *Nom;
        TypeHoraire Debut;
        TypeHoraire Duree;
        TypeCouloirs Couloirs;
        // Pure means that at least one end stays fixed. From row 4 for 3 rows the end is 7:
        // starting at 3 for 4 rows keeps that end, while starting at 5 for 3 moves both. Lanes
        // follow the same idea, as 0-2 shifted to 1-3 loses both edges.
        bool Pur;
    } cas[] = {
        {"inchangé", 4, 3, {0, 1, 2}, true},
        {"début plus tôt, fin gardée", 3, 4, {0, 1, 2}, true},
        {"fin plus tard", 4, 4, {0, 1, 2}, true},
        {"déplacé", 5, 3, {0, 1, 2}, false},
        {"premier couloir quitté", 4, 3, {1, 2}, true},
        {"dernier couloir ajouté", 4, 3, {0, 1, 2, 3}, true},
        {"couloir du milieu quitté", 4, 3, {0, 2}, true},
        {"couloirs disjoints", 4, 3, {3}, false},
        {"décalé d'un couloir", 4, 3, {1, 2, 3}, false},
    };
    for (const TCas &k : cas) {
        // Each case is judged against the course's original position, not against the previous
        // case, so the rows of the table are independent.
        m->PositionnerMarqueur(Pos({1, 2}, k.Debut, k.Duree, k.Couloirs));
        EXPECT_EQ(m->EstRetaillagePurOuInchange(*g), k.Pur) << k.Nom;
    }
    // A band outside the course is not a resize.
    m->PositionnerMarqueurEtSelection(Pos({1, 3}, 4, 3, {0, 1, 2}), std::array<int32_t, 2>{1, 3});
    EXPECT_EQ(m->TranchesSelectionnees(), (TypeListeInteger{1, 3}));
    EXPECT_FALSE(m->EstRetaillagePurOuInchange(*g));
    // Bands 1 and 3 are requested but the position holds only band 1, so the selection is cut down
    // to it.
    m->PositionnerMarqueurEtSelection(Pos({1}, 4, 3, {0, 1, 2}), std::array<int32_t, 2>{1, 3});
    EXPECT_EQ(m->TranchesSelectionnees(), (TypeListeInteger{1}));

    // The selected blocks get their mark back from the selection.
    for (TInfoBloc *b : c->InfosBlocs) b->Marquer(cBlocNormal);
    m->RestaurerMarquesBlocsSelectionnes();
    EXPECT_EQ(c->InfosBlocs.Item(0)->FMarque, cBlocSelectionne);
    // Band 2 was marked when the marker was created, but it is no longer in the selection and so
    // is not marked again.
    EXPECT_EQ(c->InfosBlocs.Item(1)->FMarque, cBlocNormal);
}
