/*
 * Exercises the room optimiser from its parts up to whole runs: the placer that lists candidate
 * rooms and moves room relations, the criteria that score a cluster of courses, the acceptance
 * rule, and OptimiserSalles with its statistics. The fixture builds rooms, a group and placed
 * courses in a test base, and the tests read the rooms back from the relations. Tests that look at
 * clusters directly call Preparer first, once the data exists, while a full run is started without
 * it.
 */
#include "calc/salles/OptimiseurSalles.h"
#include "calc/salles/SallesEssai.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"
#include "calc/contrats/EtatModeExclusif.h"
#include "calc/grille/InfoGrilleBloc.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Alternance.h"
#include "school/horaires/Recreation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

namespace {

// Once registered in a base's extension dictionary, it decides whether the optimisation may start.
// It begins non-exclusive, so registering it is enough to cause a refusal; the tests that register
// none are not held back by the mode.
class TModeExclusifEssai : public TObjetInterfacable, public IEtatModeExclusif {
    TAV_INTERFACES(TModeExclusifEssai, TObjetInterfacable, IEtatModeExclusif)
public:
    TModeExclusifEssai() : TObjetInterfacable(true) {}
    bool Exclusif = false;
    bool EstEnModeExclusif() override { return Exclusif; }
};

// Builds a move by hand: the room, its priority and the relations to push out of it, whose order
// is kept as given because equality depends on it.
TypeAffectationSalle Affectation(uint32_t ASalle, uint32_t APriorite,
                                 std::initializer_list<uint32_t> AGenants) {
    TypeAffectationSalle a;
    a.Salle = ASalle;
    a.PrioriteSalle = APriorite;
    a.RcrsGenantes = TCardinalDynArray(AGenants);
    return a;
}

} // namespace

// Shared ground of the tests. Its course builder returns the number of the room relation rather
// than of the course, because that is what the placer moves; CoursDe and SalleDe lead from it to
// the course and to the current room.
struct TOptimiseurSallesEssai : TEcoleCalculEssai {
    uint32_t Ppj = 0;
    TPtr<TFauxServicesCours> Services;

    // The ten weeks of kinds A and B are set first, since expected figures depend on them. The
    // course services are installed before a placer exists, so that the splits it asks for can be
    // looked up in Services->Appels.
    void SetUp() override {
        SemainesAB(10);
        Ppj = Base->ParametresGrille->GetPlacesParJour();
        Services = TFauxServicesCours::Installer(*Base);
    }
    uint32_t SalleCap(const QString &ANom, uint32_t ACapacite) {
        return CreerSalleEssai(*Base, ANom, 1, ACapacite);
    }
    uint32_t Groupe(const QString &ANom, std::initializer_list<uint32_t> AMembres) {
        // The group gets as many occurrences as members and a capacity of 0. The order of AMembres
        // gives the priorities, so swapping two members changes the order of the candidates.
        return CreerGroupeSallesEssai(*Base, ANom, int32_t(AMembres.size()), 0, AMembres);
    }
    void Preferer(uint32_t AProf, uint32_t ASalle) {
        TypeProfesseur p = Base->XiProfesseur->GetExistant(AProf);
        p.NumeroSallePreferentielle = ASalle;
        Base->XiProfesseur->Modifier(AProf, p);
    }
    // A group of S1 and S2 and one teacher's two back-to-back courses, in S1 then S2;
    // with APrefereS1, S1 is the teacher's preferred room.
    uint32_t DeuxCoursConsecutifs(uint32_t &AS1, uint32_t &AS2, uint32_t &AR1, uint32_t &AR2,
                                  bool APrefereS1 = false) {
        uint32_t g = 0;
        Construire([&] {
            AS1 = SalleCap(u"S1"_s, 30);
            AS2 = SalleCap(u"S2"_s, 30);
            g = Groupe(u"G"_s, {AS1, AS2});
            const uint32_t prof = Prof(u"P"_s);
            if (APrefereS1) Preferer(prof, AS1);
            // Places 0 and 1 touch and the courses run in both kinds of weeks, so going from S1 to
            // S2 counts two changes, the figure an optimisation starts from.
            AR1 = Cours(0, AS1, prof);
            AR2 = Cours(1, AS2, prof);
        });
        return g;
    }
    // A placed course at APlace in ASalle, taught by AProf when given; returns the room
    // relation.
    uint32_t Cours(uint32_t APlace, uint32_t ASalle, uint32_t AProf = 0,
                   TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB, uint32_t ADuree = 1) {
        const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.Duree = ADuree;
            r.Place = APlace;
            r.Periode = APeriode;
            // Placed in the same weeks as its potential ones, so a placer working on the full year
            // has no split to ask for.
            r.DomaineCours = DomainePlein;
            r.Etat = Pose;
        });
        if (AProf) Lier(c, G::Professeur, AProf);
        return Lier(c, G::Salle, ASalle);
    }
    // Reads the relation afresh at each call, so it shows moves still in an open transaction as
    // well as their undoing after a rollback.
    uint32_t SalleDe(uint32_t ARcr) const {
        return Base->XiRelationCoursRessource->GetExistant(ARcr).NumeroRessource;
    }
    uint32_t CoursDe(uint32_t ARcr) const {
        return Base->XiRelationCoursRessource->GetExistant(ARcr).NumeroCours;
    }
    std::unique_ptr<TPlaceurOptimSalle> Placeur(uint32_t AGroupe,
                                                std::function<bool(uint32_t)> AProteger = {}) {
        return TPlaceurOptimSalle::Creer(*Base, TypeDateEffet::MakeAnnuel, AGroupe,
                                         std::move(AProteger), {}, DomainePlein);
    }
    // The candidate rooms and their displaced relations, in enumeration order.
    QList<TypeAffectationSalle> Candidats(TPlaceurOptimSalle &APlaceur, uint32_t ARcr,
                                          TypeProfondeur AProfondeur,
                                          const TypeEnsembleCardinal &ADeja = {}) {
        // ADeja holds the relations already moved on the search branch, and a depth of -1 admits
        // free rooms only. The enumeration order is kept in the result, since tests check
        // priorities through it.
        auto e = APlaceur.EnumererPlacements(ARcr, ADeja, {}, AProfondeur);
        QList<TypeAffectationSalle> r;
        while (e->MoveNext()) r.append(e->Current());
        return r;
    }
    QList<uint32_t> Salles(const QList<TypeAffectationSalle> &ACandidats) {
        QList<uint32_t> r;
        for (const TypeAffectationSalle &a : ACandidats) r.append(a.Salle);
        return r;
    }
    std::unique_ptr<TOptimiseurSalles>
    Optimiseur(uint32_t AGroupe, std::initializer_list<TypeCritereOptim> AStrategie = {},
               TypeOptionOptimSalle AOption = cNonRegressionCollective, bool AAvecDiff = true) {
        return std::make_unique<TOptimiseurSalles>(
            *Base, TypeDateEffet::MakeAnnuel, AGroupe, G::Professeur, AOption,
            std::span<const TypeCritereOptim>(AStrategie.begin(), AStrategie.size()), DomainePlein,
            AAvecDiff);
    }
};

// The priority is left out of equality: 1000 and 2000 for room 3 with {7, 8} are equal, while {8,
// 7} makes a different assignment.
TEST(AffectationSalle, EgaliteSansPrioriteEtOrdreDesGenantsCompte) {
    struct Cas {
        TypeAffectationSalle A, B;
        bool Egales;
    };
    const Cas cas[] = {
        {Affectation(3, 1000, {7, 8}), Affectation(3, 2000, {7, 8}), true},
        {Affectation(3, 1000, {7, 8}), Affectation(3, 1000, {8, 7}), false},
        {Affectation(3, 1000, {7}), Affectation(3, 1000, {7, 8}), false},
        {Affectation(3, 1000, {}), Affectation(4, 1000, {}), false},
    };
    for (const Cas &c : cas) EXPECT_EQ(c.A == c.B, c.Egales);
}

TEST_F(TOptimiseurSallesEssai, PlaceurRefuseHorsModeExclusif) {
    uint32_t g = 0;
    Construire([&] { g = Groupe(u"G"_s, {SalleCap(u"S1"_s, 30), SalleCap(u"S2"_s, 30)}); });
    auto etat = Creer<TModeExclusifEssai>();
    Base->DictionnaireExtensions().AjouterExtension(
        IEtatModeExclusif::IID, TPtr<IInterface>(static_cast<IEtatModeExclusif *>(etat.get())));
    // Caught by hand instead of with EXPECT_THROW so that the message is checked along with the
    // exception's type.
    try {
        Placeur(g);
        ADD_FAILURE() << "placer made outside exclusive mode";
    } catch (const ENotSupportedException &e) {
        EXPECT_EQ(e.Message(), u"L'optimisation des salles nécessite le mode exclusif"_s);
    }
    // The registered object stays the same and only its answer changes: the mode is asked again
    // when another placer is made.
    etat->Exclusif = true;
    EXPECT_NE(Placeur(g), nullptr);
}

TEST_F(TOptimiseurSallesEssai, SituationInitialeEtTextes) {
    uint32_t g = 0, s1 = 0, r1 = 0, r2 = 0, r3 = 0;
    Construire([&] {
        s1 = SalleCap(u"B12"_s, 30);
        g = Groupe(u"G"_s, {s1, SalleCap(u"S2"_s, 30)});
        r1 = Cours(0, s1);
        r2 = Cours(Ppj, s1);
        r3 = Cours(2 * Ppj, s1);
    });
    auto p = Placeur(g);
    // The root of a search: it stands for no course (0) and has no text, yet it hands r1 over as
    // the relation to place.
    const IReplacementSalle init = p->SituationInitiale(r1);
    EXPECT_EQ(init->GetCours(), 0u);
    EXPECT_TRUE(init->Description(true, *p).isEmpty());
    TypeEnsembleCardinal deja;
    TCardinalDynArray aPlacer;
    init->CollecterCoursAReplacer(deja, aPlacer, *p);
    EXPECT_EQ(aPlacer, TCardinalDynArray{r1});
    EXPECT_EQ(p->DescriptionPlacement(Affectation(s1, 0, {r2, r3})),
              u"B12 (%1) réaffectant rcr %2 (crs %3), rcr %4 (crs %5)"_s.arg(s1)
                  .arg(r2)
                  .arg(CoursDe(r2))
                  .arg(r3)
                  .arg(CoursDe(r3)));
}

TEST_F(TOptimiseurSallesEssai, CandidatsParGroupeEtPriorite) {
    uint32_t g = 0, sg = 0, s1 = 0, s2 = 0, t1 = 0, t2 = 0;
    uint32_t surGroupe = 0, dansS1 = 0, dansT1 = 0;
    Construire([&] {
        // S2 first in the group, so that its priority 1000 comes before S1's 2000.
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        t1 = SalleCap(u"T1"_s, 30);
        t2 = SalleCap(u"T2"_s, 30);
        sg = Groupe(u"SG"_s, {t1, t2});
        g = Groupe(u"G"_s, {s2, s1, sg});
        surGroupe = Cours(0, g);
        dansS1 = Cours(Ppj, s1);
        dansT1 = Cours(2 * Ppj, t1);
    });
    auto p = Placeur(g);
    EXPECT_EQ(p->SallesDuGroupe(), (TCardinalDynArray{s2, s1, t1, t2}));
    // A priority is 1000 times the rank in the group, plus the rank inside a subgroup: S2 comes
    // first, so 1000, and T2 is second in the third member, so 3 * 1000 + 2 = 3002.
    EXPECT_EQ(p->PrioriteDansGroupe(s2), 1000u);
    EXPECT_EQ(p->PrioriteDansGroupe(t2), 3002u);
    // A relation still on the group is offered the group's direct rooms and not those of SG. One
    // already in a room is offered the others of the same level, without its own, so T1 leads to
    // T2 alone.
    EXPECT_EQ(Salles(Candidats(*p, surGroupe, 0)), (QList<uint32_t>{s2, s1}));
    EXPECT_EQ(Salles(Candidats(*p, dansS1, 0)), QList<uint32_t>{s2});
    EXPECT_EQ(Salles(Candidats(*p, dansT1, 0)), QList<uint32_t>{t2});
}

TEST_F(TOptimiseurSallesEssai, CandidatsEtRelationsGenantes) {
    uint32_t g = 0, s1 = 0, s2 = 0, s3 = 0, e = 0, a = 0, b = 0, protegee = 0;
    Construire([&] {
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        s3 = SalleCap(u"S3"_s, 30);
        g = Groupe(u"G"_s, {s1, s2, s3});
        // Two places long from place 1, so it overlaps both the relation at place 1 and the one at
        // place 2 in S2.
        e = Cours(1, s1, 0, TypeGenrePeriode::SemaineAB, 2);
        // S2 holds two relations in E's time, S3 a protected one.
        b = Cours(2, s2);
        a = Cours(1, s2);
        protegee = Cours(2, s3);
    });
    auto p = Placeur(g, [&](uint32_t r) { return r == protegee; });
    const QList<TypeAffectationSalle> c = Candidats(*p, e, 1);
    // S1 is the room E already has and S3 is barred by the protected relation at place 2, which
    // leaves S2.
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].Salle, s2);
    // The displaced relations come by increasing number, not by place: b is created before a
    // although it is later in the day.
    EXPECT_EQ(c[0].RcrsGenantes, (TCardinalDynArray{std::min(a, b), std::max(a, b)}));
    // Free rooms only at depth -1, and never a room a relation moved on the branch holds.
    EXPECT_TRUE(Candidats(*p, e, -1).isEmpty());
    EXPECT_TRUE(Candidats(*p, e, 1, TypeEnsembleCardinal{a}).isEmpty());
}

TEST_F(TOptimiseurSallesEssai, PoseEtRefusDansUneTransaction) {
    uint32_t g = 0, s1 = 0, s2 = 0, e = 0, occupant = 0, pere = 0, rPere = 0;
    Construire([&] {
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        e = Cours(0, s1);
        occupant = Cours(0, s2);
        pere = Pere(1, DomainePlein);
        rPere = Lier(pere, G::Salle, s1);
    });
    auto p = Placeur(g);
    // Starting values that a successful move has to overwrite, so the checks on 0 and false cannot
    // pass by chance.
    uint32_t frac = 7;
    bool aReplacer = true;
    // Into S2 displacing its occupant: both moves in one open transaction.
    TPtr<ITransactionBase> t = p->Poser(e, Affectation(s2, 0, {occupant}), frac, aReplacer);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(frac, 0u);
    EXPECT_FALSE(aReplacer);
    EXPECT_EQ(SalleDe(e), s2);
    // The displaced relation falls back on the group itself, where it is without a precise room
    // until it is placed again.
    EXPECT_EQ(SalleDe(occupant), g);
    t->Rollback();
    EXPECT_EQ(SalleDe(e), s1);
    EXPECT_EQ(SalleDe(occupant), s2);
    // Into S2 without displacing: the room is not free, nothing stays.
    EXPECT_EQ(p->Poser(e, Affectation(s2, 0, {}), frac, aReplacer), nullptr);
    EXPECT_EQ(SalleDe(e), s1);
    // A father course never moves; neither does a relation out of the group.
    EXPECT_FALSE(p->AffecterSalle(rPere, s2));
    EXPECT_EQ(SalleDe(rPere), s1);
    // Created after the placer and put in no group, so X is not among the rooms the placer may
    // assign.
    const uint32_t ailleurs = [&] {
        uint32_t s = 0;
        Construire([&] { s = SalleCap(u"X"_s, 30); });
        return s;
    }();
    EXPECT_FALSE(p->AffecterSalle(e, ailleurs));
    EXPECT_FALSE(Services->Appels.join(u' ').contains(u"Fractionner"_s));
}

TEST_F(TOptimiseurSallesEssai, PartieDeLAnneeParPeriodes) {
    uint32_t g = 0, s1 = 0, s2 = 0, sansPeriodes = 0, parPeriodes = 0;
    Construire([&] {
        Annee(45901, 46206);
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        // Weeks 1 to 5 are a whole period of one calendar, part of a period of the other.
        const auto calendrier = [&](uint32_t ARang, std::initializer_list<TypeDomaine> APeriodes) {
            const uint32_t cal = Base->XiCalendrier->Creer(
                TypeCalendrier{0, u"C%1"_s.arg(ARang), Personnalise, ARang});
            for (TypeDomaine d : APeriodes)
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                    TypeRelationAlternancePeriodeCalendrierCalendrier{
                        0, OCRAPCC_Utilisateur,
                        Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), Periode(d),
                        cal});
            return cal;
        };
        const auto auCalendrier = [&](uint32_t ARcr, uint32_t ACal) {
            TypeCours c = Base->XiCours->GetExistant(CoursDe(ARcr));
            c.NumeroCalendrier = ACal;
            Base->XiCours->Modifier(CoursDe(ARcr), c);
        };
        sansPeriodes = Cours(0, s1);
        auCalendrier(sansPeriodes, calendrier(101, {Semaines(1, 7), Semaines(8, 10)}));
        parPeriodes = Cours(Ppj, s1);
        auCalendrier(parPeriodes, calendrier(102, {Semaines(1, 5), Semaines(6, 10)}));
    });
    // The placer works on weeks 1 to 5 while the courses run over the whole year, so a move needs
    // a split, and that split must respect the periods of the course's calendar.
    auto p = TPlaceurOptimSalle::Creer(*Base, TypeDateEffet::MakeAnnuel, g, {}, {}, Semaines(1, 5));
    // Weeks 1 to 5 would cut the period of weeks 1 to 7 in two, so the move is refused before a
    // split is asked for, and the room stays as it was.
    EXPECT_FALSE(p->AffecterSalle(sansPeriodes, s2));
    EXPECT_EQ(SalleDe(sansPeriodes), s1);
    EXPECT_FALSE(Services->Appels.join(u' ').contains(u"Fractionner"_s));
    // Split over the weeks, then moved.
    EXPECT_TRUE(p->AffecterSalle(parPeriodes, s2));
    EXPECT_EQ(SalleDe(parPeriodes), s2);
    EXPECT_TRUE(Services->Appels.join(u' ').contains(u"Fractionner"_s));
}

TEST_F(TOptimiseurSallesEssai, LePereSuitLesSallesDeSesFils) {
    uint32_t g = 0, s1 = 0, s2 = 0, pere = 0, f1 = 0, f2 = 0;
    Construire([&] {
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        pere = Pere(2, DomainePlein);
        TypeCours c = Base->XiCours->GetExistant(pere);
        c.Etat = Pose;
        Base->XiCours->Modifier(pere, c);
        // The father and its two children each hold a relation on S1. The test moves only the
        // children's; the father's must follow by itself.
        Lier(pere, G::Salle, s1);
        f1 = Lier(Fils(pere, TypeGenrePeriode::SemaineA, 0, 1), G::Salle, s1);
        f2 = Lier(Fils(pere, TypeGenrePeriode::SemaineB, 0, 1), G::Salle, s1);
    });
    const TXiRelationCoursRessource &rcrs = *Base->XiRelationCoursRessource;
    // Sorted because relations may be added and dropped along the way, so their own order says
    // nothing about the rooms.
    const auto sallesDuPere = [&] {
        QList<uint32_t> r;
        for (uint32_t n : rcrs.RelationsDuCoursDeGenre(pere, G::Salle))
            r.append(rcrs.GetExistant(n).NumeroRessource);
        std::sort(r.begin(), r.end());
        return r;
    };
    auto p = Placeur(g);
    // The other child still uses S1: the father keeps it and gains S2.
    ASSERT_TRUE(p->AffecterSalle(f1, s2));
    EXPECT_EQ(sallesDuPere(), (QList<uint32_t>{s1, s2}));
    // No child left in S1: dropped; S2 already held as needed: not doubled.
    ASSERT_TRUE(p->AffecterSalle(f2, s2));
    EXPECT_EQ(sallesDuPere(), QList<uint32_t>{s2});
}

TEST(CriteresOptimSalle, AmeliorationSur) {
    using C = TypeCriteresOptimSalle;
    const TypeCritereOptim pref[] = {cCompSallePref};
    const TypeCritereOptim changementsPuisCapacite[] = {cCompChangements, cCompCapacite};
    struct Cas {
        C A, B;
        std::span<const TypeCritereOptim> Strategie;
        TypeNiveauAmeliore Niveau;
    };
    // The four figures are changes, time outside the preferred room, courses short of seats and
    // seats missing. The level's sign tells better or worse. Its size is 1 for worse capacity,
    // otherwise the deciding criterion's position in the strategy, from 0, plus 2: with changes
    // then capacity, equal changes and fewer missing seats decide at position 1, hence 3.
    const Cas cas[] = {
        // Fewer changes but more time outside.
        {{1, 5, 0, 0}, {2, 3, 0, 0}, pref, -2},
        {{1, 2, 0, 0}, {2, 3, 0, 0}, pref, 2},
        // More missing seats, whatever the strategy says.
        {{0, 0, 1, 3}, {2, 3, 1, 2}, pref, -1},
        // Fewer missing seats alone: capacity is not in the strategy.
        {{2, 3, 0, 0}, {2, 3, 1, 2}, pref, 0},
        {{2, 3, 0, 0}, {2, 3, 1, 2}, changementsPuisCapacite, 3},
        {{3, 0, 0, 0}, {2, 0, 0, 0}, changementsPuisCapacite, -2},
    };
    for (const Cas &c : cas) EXPECT_EQ(c.A.AmeliorationSur(c.B, c.Strategie), c.Niveau);
    // Changes and time are added, while the two capacity figures keep the larger value: 1 + 1, 2 +
    // 1, max(3, 5) and max(4, 1) give {2, 3, 5, 4}.
    C cumul{1, 2, 3, 4};
    cumul.Cumuler(C{1, 1, 5, 1});
    EXPECT_EQ(cumul, (C{2, 3, 5, 4}));
}

TEST_F(TOptimiseurSallesEssai, EvaluationDesChangementsEtDuHorsPreferee) {
    struct Cas {
        TypeGenrePeriode Periode;
        bool MemeSalle;
        int32_t Changements;
    };
    const Cas cas[] = {
        {TypeGenrePeriode::SemaineA, false, 1},
        {TypeGenrePeriode::SemaineAB, false, 2},
        {TypeGenrePeriode::SemaineAB, true, 0},
        {TypeGenrePeriode::SemaineQ, false, 0},
    };
    // Each case on a day of its own, so that each makes one cluster.
    uint32_t g = 0;
    Construire([&] {
        const uint32_t s1 = SalleCap(u"S1"_s, 30), s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        uint32_t jour = 0;
        for (const Cas &c : cas) {
            // A teacher of its own for each day keeps the clusters apart and lets cluster k be
            // compared with case k and with the entry of teacher k.
            const uint32_t prof = Prof(QStringLiteral("P%1").arg(jour));
            Cours(jour * Ppj, s1, prof, c.Periode);
            Cours(jour * Ppj + 1, c.MemeSalle ? s1 : s2, prof, c.Periode);
            ++jour;
        }
    });
    auto o = Optimiseur(g);
    o->Preparer();
    ASSERT_EQ(o->Lots().size(), qsizetype(std::size(cas)));
    for (qsizetype k = 0; k < o->Lots().size(); ++k) {
        // An evaluation holds one entry per reference teacher, then the total. Cluster k concerns
        // teacher k alone, so both agree: 1 change in weeks A only, 2 in both kinds of weeks, 0
        // with SemaineQ or in a single room.
        const TypeEvaluationLot e = o->EvaluerLot(o->Lots()[k]);
        ASSERT_EQ(e.size(), qsizetype(std::size(cas)) + 1);
        EXPECT_EQ(e[k].NbChangements, cas[k].Changements) << k;
        EXPECT_EQ(e.last().NbChangements, cas[k].Changements) << k;
    }
}

TEST_F(TOptimiseurSallesEssai, EvaluationRecreationEtSallePreferee) {
    uint32_t g = 0, s1 = 0, s2 = 0, prof = 0;
    Construire([&] {
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        prof = Prof(u"P"_s);
        Preferer(prof, s1);
        // Back to back at places 2 and 3 of the day, across a recess at place 3.
        Cours(2, s1, prof, TypeGenrePeriode::SemaineA);
        Cours(3, s2, prof, TypeGenrePeriode::SemaineA);
        Base->XiRecreation->Creer(TypeRecreation{0, u"R"_s, 3, true, OCR_Utilisateur});
    });
    auto o = Optimiseur(g);
    o->Preparer();
    ASSERT_EQ(o->Lots().size(), 1);
    const TypeEvaluationLot e = o->EvaluerLot(o->Lots()[0]);
    // The recess breaks the sequence: without one, the same pair of rooms in weeks A counts one
    // change.
    EXPECT_EQ(e[0].NbChangements, 0);
    // One place outside S1 on each week A (weeks 1, 3, 5, 7, 9).
    EXPECT_EQ(e[0].TempsHorsSallePref, 5);
}

TEST_F(TOptimiseurSallesEssai, ManqueDeCapacite) {
    uint32_t g = 0, petite = 0, libre = 0, rcr = 0;
    Construire([&] {
        petite = SalleCap(u"P"_s, 20);
        // A capacity of 0 means no limit rather than no seats, so this room lacks nothing for 25
        // pupils.
        libre = SalleCap(u"L"_s, 0);
        g = Groupe(u"G"_s, {petite, libre});
        const uint32_t cl = Classe(u"6A"_s);
        TypeClasse c = Base->XiClasse->GetExistant(cl);
        c.Effectif = 25;
        Base->XiClasse->Modifier(cl, c);
        const uint32_t prof = Prof(u"P"_s);
        rcr = Cours(0, petite, prof);
        // The class is linked to the first course only, so the total counts one course short of
        // seats, by 25 - 20 = 5.
        Lier(CoursDe(rcr), G::Classe, cl);
        Cours(1, libre, prof);
    });
    auto o = Optimiseur(g);
    o->Preparer();
    EXPECT_EQ(o->InfoRcr(rcr).EffectifNonCase, 25);
    EXPECT_EQ(o->ManqueCapacite(petite, 25), 5);
    EXPECT_EQ(o->ManqueCapacite(libre, 25), 0);
    const TypeEvaluationLot e = o->EvaluerLot(o->Lots()[0]);
    EXPECT_EQ(e.last().NbCoursCapaciteInsuffisante, 1);
    EXPECT_EQ(e.last().TotalCapaciteManquante, 5);
}

TEST_F(TOptimiseurSallesEssai, AcceptationSelonLaRegle) {
    uint32_t g = 0, p1 = 0, p2 = 0;
    Construire([&] {
        const uint32_t s1 = SalleCap(u"S1"_s, 30), s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        p1 = Prof(u"P1"_s);
        p2 = Prof(u"P2"_s);
        Cours(0, s1, p1);
        Cours(Ppj, s2, p2);
    });
    using C = TypeCriteresOptimSalle;
    // P1 improves by two changes, P2 loses one, the total improves.
    const TypeEvaluationLot avant{C{2, 0, 0, 0}, C{0, 0, 0, 0}, C{2, 0, 0, 0}};
    const TypeEvaluationLot apres{C{0, 0, 0, 0}, C{1, 0, 0, 0}, C{1, 0, 0, 0}};
    struct Cas {
        TypeOptionOptimSalle Option;
        bool P2NonDegradable;
        bool Acceptee;
    };
    const Cas cas[] = {
        {cNonRegressionIndividuelle, false, false},
        {cNonRegressionCollective, false, true},
        {cNonRegressionCollective, true, false},
        // The total improves on the first criterion, and P2 regresses on it too.
        {cNonRegressionCollectiveMemeNiveau, false, false},
    };
    for (const Cas &c : cas) {
        auto o = Optimiseur(g, {}, c.Option);
        o->Preparer();
        // The evaluations above are written in this order, P1, P2, then the total; in another
        // order the rule would judge the wrong teacher.
        ASSERT_EQ(o->RessourcesRef(), (TypeEnsembleCardinal{p1, p2}));
        // The collective rule tolerates P2's loss of one change until P2 is named here, which
        // turns the same figures into a refusal.
        if (c.P2NonDegradable) o->SetRessourcesNonDegradables({p2});
        EXPECT_EQ(o->EstAmeliorationLot(apres, avant), c.Acceptee) << int(c.Option);
    }
}

TEST_F(TOptimiseurSallesEssai, UnProfesseurFiniDansUneSeuleSalle) {
    uint32_t s1 = 0, s2 = 0, r1 = 0, r2 = 0;
    const uint32_t g = DeuxCoursConsecutifs(s1, s2, r1, r2);
    const uint32_t prof = Base->XiRelationCoursRessource->RessourcesDuCours(
        CoursDe(r1), G::Professeur, DomainePlein, false, true)[0];
    auto o = Optimiseur(g, {cCompChangements});
    TControleurOptimSallesEssai controleur(*Base);
    EXPECT_TRUE(o->OptimiserSalles(1, {}, controleur, 0));
    // Either room will do, since both have the same capacity and the teacher prefers neither.
    EXPECT_EQ(SalleDe(r1), SalleDe(r2));
    EXPECT_GE(controleur.Acceptations, 1);
    // The statistics hold one entry for the teacher, then the total, recognised by resource 0.
    ASSERT_EQ(o->Diff().size(), 2);
    EXPECT_EQ(o->Diff()[0].Ressource, prof);
    EXPECT_EQ(o->Diff()[0].CriteresInitiaux.NbChangements, 2);
    EXPECT_EQ(o->Diff()[0].CriteresFinaux.NbChangements, 0);
    EXPECT_EQ(o->Diff()[1].Ressource, 0u);
    EXPECT_FALSE(Base->Publisher().NotificationsSuspendues());
    // Perfect now: no search, equal statistics.
    auto o2 = Optimiseur(g, {cCompChangements});
    EXPECT_FALSE(o2->OptimiserSalles(1, {}, controleur, 0));
    EXPECT_EQ(o2->Diff()[0].CriteresInitiaux, o2->Diff()[0].CriteresFinaux);
}

TEST_F(TOptimiseurSallesEssai, RelationProtegeeJamaisDeplacee) {
    uint32_t s1 = 0, s2 = 0, r1 = 0, r2 = 0, seule = 0;
    const uint32_t g = DeuxCoursConsecutifs(s1, s2, r1, r2, true);
    // Alone in time, outside the preferred room: a direct move would take it to S1.
    Construire([&] { seule = Cours(3 * Ppj, s2, Base->XiProfesseur->TousLesNumeros().last()); });
    const TypeEnsembleCardinal protegees{r2, seule};
    // Only changes are in the strategy, which is why r1 may leave the teacher's preferred S1 to
    // join r2 in S2: the change avoided outweighs the time spent outside.
    auto o = Optimiseur(g, {cCompChangements});
    o->SetProtegerRcr([&](uint32_t r) { return protegees.Contains(r); });
    TControleurOptimSallesEssai controleur(*Base);
    o->OptimiserSalles(1, {}, controleur, 0);
    EXPECT_EQ(SalleDe(r2), s2);
    EXPECT_EQ(SalleDe(seule), s2);
    // The unprotected relation joins it.
    EXPECT_EQ(SalleDe(r1), s2);
}

TEST_F(TOptimiseurSallesEssai, DeplacementDirectVersLaSallePreferee) {
    uint32_t g = 0, s1 = 0, s2 = 0, seule = 0;
    Construire([&] {
        s1 = SalleCap(u"S1"_s, 30);
        s2 = SalleCap(u"S2"_s, 30);
        g = Groupe(u"G"_s, {s1, s2});
        const uint32_t prof = Prof(u"P"_s);
        Preferer(prof, s1);
        seule = Cours(0, s2, prof);
    });
    auto o = Optimiseur(g);
    TControleurOptimSallesEssai controleur(*Base);
    // False tells that no cluster was searched, not that nothing moved: the direct move still
    // brings the course to S1.
    EXPECT_FALSE(o->OptimiserSalles(1, {}, controleur, 0));
    EXPECT_EQ(SalleDe(seule), s1);
}

TEST_F(TOptimiseurSallesEssai, RefusAvantToutChangement) {
    uint32_t s1 = 0, s2 = 0, surGroupe = 0, r1 = 0, r2 = 0;
    const uint32_t g = DeuxCoursConsecutifs(s1, s2, r1, r2);
    // It accepts solutions but does not implement IControleurOptimSalle, through which the
    // optimiser hands over a cluster's acceptance function, so the run refuses it.
    TControleurResoluteurVide simple;
    try {
        Optimiseur(g)->OptimiserSalles(1, {}, simple, 0);
        ADD_FAILURE() << "controller accepted";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"le contrôleur devrait être IControleurOptimSalle"_s);
    }
    auto etat = Creer<TModeExclusifEssai>();
    Base->DictionnaireExtensions().AjouterExtension(
        IEtatModeExclusif::IID, TPtr<IInterface>(static_cast<IEtatModeExclusif *>(etat.get())));
    TControleurOptimSallesEssai controleur(*Base);
    EXPECT_THROW(Optimiseur(g)->OptimiserSalles(1, {}, controleur, 0), ENotSupportedException);
    etat->Exclusif = true;
    // A course still on the group itself makes the group not fully distributed. It is added once
    // exclusive mode is on, so the refusal that follows can only come from the distribution check.
    Construire([&] { surGroupe = Cours(2 * Ppj, g); });
    EXPECT_FALSE(GroupeEntierementReparti(*Base, g, DomainePlein));
    try {
        Optimiseur(g)->OptimiserSalles(1, {}, controleur, 0);
        ADD_FAILURE() << "group not distributed accepted";
    } catch (const EGroupesNonRepartis &e) {
        EXPECT_EQ(e.Message(), u"n'optimiser que des groupes entièrement répartis"_s);
    }
    // The three refusals must leave no trace: the two courses are still in different rooms and the
    // last one is still on the group.
    EXPECT_EQ(SalleDe(r1), s1);
    EXPECT_EQ(SalleDe(r2), s2);
    EXPECT_EQ(SalleDe(surGroupe), g);
}

TEST_F(TOptimiseurSallesEssai, InterruptionEtLotDeDiagnostic) {
    uint32_t s1 = 0, s2 = 0, r1 = 0, r2 = 0;
    const uint32_t g = DeuxCoursConsecutifs(s1, s2, r1, r2);
    TControleurOptimSallesEssai controleur(*Base);
    controleur.Interrompre = true;
    auto o = Optimiseur(g);
    // An interrupted run returns true as well, so the result does not tell whether a room has
    // changed.
    EXPECT_TRUE(o->OptimiserSalles(1, {}, controleur, 0));
    EXPECT_EQ(SalleDe(r1), s1);
    EXPECT_EQ(SalleDe(r2), s2);
    EXPECT_FALSE(Base->Publisher().NotificationsSuspendues());
    // The count back at 0 shows that the compaction lock is not left held when the run is cut
    // short.
    EXPECT_EQ(Services->VerrouCompactage, 0);
    // A relation of no cluster: every imperfect cluster is skipped, the run still searched.
    controleur.Interrompre = false;
    // The last argument restricts the search to the cluster holding that relation; 0, as in the
    // other runs, sets no restriction.
    EXPECT_TRUE(Optimiseur(g)->OptimiserSalles(1, {}, controleur, 999999));
    EXPECT_EQ(SalleDe(r1), s1);
    EXPECT_EQ(SalleDe(r2), s2);
}

TEST_F(TOptimiseurSallesEssai, ListeDesStatistiques) {
    TContenuSelecStats vide(*Base);
    // Without statistics the list still has one line, filled with N.A., instead of being empty.
    EXPECT_EQ(vide.NombreLignes(), 1);
    for (int32_t col = 1; col <= 3; ++col) EXPECT_EQ(vide.TexteCellule(0, col), u"N.A."_s);

    TContenuSelecStats stats(*Base);
    stats.SetStats({TypeStatOptim{0, {3, 5, 0, 0}, {5, 3, 0, 0}},
                    TypeStatOptim{0, {1, 1, 2, 7}, {1, 1, 1, 4}}});
    // Two statistics give three lines: one each, then a line for the capacity criteria, where 7 →
    // 4 missing seats comes from the second statistic.
    EXPECT_EQ(stats.NombreLignes(), 3);
    EXPECT_EQ(stats.TitreColonne(2), u"Nb chgts"_s);
    EXPECT_EQ(stats.TitreColonne(3), u"Hors pref"_s);
    EXPECT_EQ(stats.TitreColonne(1), u"Ressource"_s);
    EXPECT_EQ(stats.TexteCellule(0, 1), u"Cumul"_s);
    EXPECT_EQ(stats.TexteCellule(0, 2), u"3 → 5"_s);
    EXPECT_EQ(stats.TexteCellule(2, 1), u"Pbs capacité"_s);
    EXPECT_EQ(stats.TexteCellule(2, 3), u"7 → 4"_s);
    const TColor defaut = 123;
    // Less is better: 3 → 5 changes is a loss and gets 255, 5 → 3 outside the preferred room is a
    // gain and gets 32768. An equal pair such as 1 → 1 and the name column keep the colour passed
    // in.
    EXPECT_EQ(stats.CouleurCellule(0, 2, defaut), 255);
    EXPECT_EQ(stats.CouleurCellule(0, 3, defaut), 32768);
    EXPECT_EQ(stats.CouleurCellule(1, 2, defaut), defaut);
    EXPECT_EQ(stats.CouleurCellule(0, 1, defaut), defaut);
}
