/*
 * Tests how a father course is classified as homogeneous or not from what its children hold, and
 * how that result is stored and used while optimisations are fixed. The fixture builds one class
 * with two partitions, and each test adds children, links between parts and teachers until the
 * expected grade appears. The first tests call the analysis directly. The last two go through the
 * object kept for the base, which counts nested calls and writes the grade on the father and the
 * ghost state on the parts.
 */
#include "calc/analyse/OptimisationsCoursPeres.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"

#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include <gtest/gtest.h>

namespace {

using G = TypeGenreRessource;

// A class split two ways, halves {A, B} and {C, D}, and a father of the class whose
// children hold parts of it.
struct CoursPeres : TEcoleCalculEssai {
    TPtr<TFauxServicesCours> Faux = TFauxServicesCours::Installer(*Base);
    // Classe and Pere hide the fixture methods of the same name, which is why SetUp calls those
    // with their class name in front.
    uint32_t Classe = 0, A = 0, B = 0, C = 0, D = 0, Pere = 0;

    void SetUp() override {
        SemainesAB(36);
        Annee(45173, 45424);
        // The order matters: the partitions and parts read Classe when they are created, so the
        // class has to come first.
        Construire([&] {
            Classe = TEcoleCalculEssai::Classe(QStringLiteral("6A"));
            const uint32_t moities = Partition(QStringLiteral("Moitiés"));
            A = PartieDe(moities, QStringLiteral("A"));
            B = PartieDe(moities, QStringLiteral("B"));
            const uint32_t langues = Partition(QStringLiteral("Langues"));
            C = PartieDe(langues, QStringLiteral("C"));
            D = PartieDe(langues, QStringLiteral("D"));
            Pere = TEcoleCalculEssai::Pere(1, DomainePlein);
            Lier(Pere, G::Classe, Classe);
        });
    }
    // The switch is global and the last test turns it off. Restoring it here works even when a
    // test fails partway, and keeps the other tests independent of their order.
    void TearDown() override { OptionsDizudo.evaluateur.optimiser_cousins_peres_homogenes = true; }

    uint32_t Partition(const QString &ANom) {
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroClasse = Classe;
        return Base->XiPartition->Creer(p);
    }
    // The part records both its class and its partition; the analysis needs the partition to know
    // which parts together make up the class.
    uint32_t PartieDe(uint32_t APartition, const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = Classe;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    }
    void Lien(uint32_t AP1, uint32_t AP2) {
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, AP1, AP2, false});
        // As the part services do after a change of links.
        Base->RequetesPartiesLiees->InvaliderClasse(Classe);
    }
    // Adds a child of the father on both weeks A and B, holding one resource. A subject of 0
    // leaves the child's default subject in place.
    uint32_t Enfant(G AGenre, uint32_t ARessource, uint32_t AMatiere = 0) {
        const uint32_t f = Fils(Pere, TypeGenrePeriode::SemaineAB, 0, 1);
        if (AMatiere) {
            TypeCours r = Base->XiCours->GetExistant(f);
            r.NumeroMatiere = AMatiere;
            Base->XiCours->Modifier(f, r);
        }
        Lier(f, AGenre, ARessource);
        return f;
    }
    // Runs the analysis on the father for the whole year. The occupation result is copied out only
    // when the caller passes a pointer.
    TypeHeterogeneiteCours Analyser(bool *AOccupation = nullptr) {
        bool occupation = false;
        const TypeHeterogeneiteCours h =
            AnalyserHeterogeneiteCoursPere(*Base, Pere, TypeDateEffet::MakeAnnuel, occupation);
        if (AOccupation) *AOccupation = occupation;
        return h;
    }
};

// The class is fully covered by A and B from the start; what changes the grade is the links. Each
// half must be linked to both C and D, so four links are needed.
TEST_F(CoursPeres, AClassCoveredByOnePartitionIsHomogeneousWhenItsPartsAreLinkedToTheOthers) {
    Construire([&] {
        Enfant(G::PartieDivision, A);
        Enfant(G::PartieDivision, B);
    });
    // No link: the halves are there but do not stand for the other partition.
    EXPECT_EQ(int(Analyser()), int(cHeterogeneLiens));
    Construire([&] {
        Lien(A, C);
        Lien(A, D);
        Lien(B, C);
    });
    // Three links out of four are not enough: B and D are still unlinked.
    EXPECT_EQ(int(Analyser()), int(cHeterogeneLiens));
    Construire([&] { Lien(B, D); });
    bool occupation = false;
    EXPECT_EQ(int(Analyser(&occupation)), int(cHomogene));
    EXPECT_TRUE(occupation);
}

// A and C come from different partitions, so neither {A, B} nor {C, D} is complete, and the link
// between them does not make up for the missing halves.
TEST_F(CoursPeres, APartMissingFromEveryPartitionLeavesTheClassUncovered) {
    Construire([&] {
        Enfant(G::PartieDivision, A);
        Enfant(G::PartieDivision, C);
        Lien(A, C);
    });
    bool occupation = true;
    EXPECT_EQ(int(Analyser(&occupation)), int(cHeterogenePartition));
    EXPECT_FALSE(occupation);
}

// The father holds a teacher, so the children must cover that teacher on both weeks, just as they
// cover the class. The three grades follow as the gap is filled and then a second subject appears.
TEST_F(CoursPeres, ATeacherWithTwoSubjectsIsFoundOnlyOnceTheCoverageHolds) {
    uint32_t t = 0, m1 = 0, m2 = 0, premier = 0, second = 0;
    Construire([&] {
        t = Prof(QStringLiteral("T"));
        m1 = Matiere(QStringLiteral("MA"));
        m2 = Matiere(QStringLiteral("FR"));
        Lier(Pere, G::Professeur, t);
        premier = Enfant(G::PartieDivision, A, m1);
        second = Enfant(G::PartieDivision, B, m2);
        for (const auto &[p1, p2] : {std::pair{A, C}, {A, D}, {B, C}, {B, D}}) Lien(p1, p2);
        // The teacher only on week A: not there on week B.
        const uint32_t semaineA = Fils(Pere, TypeGenrePeriode::SemaineA, 0, 1);
        TypeCours r = Base->XiCours->GetExistant(semaineA);
        r.NumeroMatiere = m1;
        Base->XiCours->Modifier(semaineA, r);
        Lier(semaineA, G::Professeur, t);
    });
    // Coverage fails before subjects are compared.
    EXPECT_EQ(int(Analyser()), int(cHeterogeneOccup));
    Construire([&] { Lier(premier, G::Professeur, t); });
    // The teacher now has both weeks through the first child. The subject there is the same as on
    // the week A child, so there is nothing to tell apart.
    EXPECT_EQ(int(Analyser()), int(cHomogene));
    Construire([&] { Lier(second, G::Professeur, t); });
    // The second child brings the same teacher under the other subject.
    EXPECT_EQ(int(Analyser()), int(cHeterogeneMatiere));
}

// The teacher is tied to the second child for weeks 1 to 10 only, while the child itself keeps the
// father's weeks. That gap gives the grade, although the parts are not linked either.
TEST_F(CoursPeres, AChildOrRelationOnOtherWeeksIsADomainHeterogeneity) {
    Construire([&] {
        Enfant(G::PartieDivision, A);
        Lier(Enfant(G::PartieDivision, B), G::Professeur, Prof(QStringLiteral("T")),
             Semaines(1, 10));
    });
    EXPECT_EQ(int(Analyser()), int(cHeterogeneDomaine));
}

// Follows the counter of nested calls from 0 to 2 and back, then fixes again from a child. The
// grade must stay as it was at the outermost call, so that nested work sees one stable
// classification.
TEST_F(CoursPeres, FixerNestsAndOnlyTheOutermostCallClassifies) {
    uint32_t enfant = 0;
    Construire([&] {
        Enfant(G::PartieDivision, A);
        enfant = Enfant(G::PartieDivision, B);
        for (const auto &[p1, p2] : {std::pair{A, C}, {A, D}, {B, C}, {B, D}}) Lien(p1, p2);
    });
    TOptimisationsCoursPeres &o = TOptimisationsCoursPeres::DeBase(*Base);
    // The same object is returned for the same base, which is what lets separate callers share the
    // counter.
    EXPECT_EQ(&o, &TOptimisationsCoursPeres::DeBase(*Base));
    // Nothing is fixed yet, so the father does not count as homogeneous although its children
    // would allow it; a child does count.
    EXPECT_FALSE(o.EstCoursTotalementHomogene(Pere));
    EXPECT_TRUE(o.EstCoursTotalementHomogene(enfant));

    // A first argument of 0 means that no child is being changed.
    Construire([&] { o.FixerOptimisationsCoursPeres(0, DomainePlein, TypeDateEffet::MakeAnnuel); });
    EXPECT_EQ(Base->XiCours->GetExistant(Pere).Heterogeneite, cHomogene);
    EXPECT_TRUE(o.EstCoursTotalementHomogene(Pere));
    // Both halves are always there together in the homogeneous father, so the part is marked as a
    // ghost.
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(A).Fantomitude,
              fPartieFantomeCarToutesSoeursEnsembles);

    // A nested call changes nothing, even when the father no longer is homogeneous.
    Construire([&] {
        Lier(enfant, G::Professeur, Prof(QStringLiteral("T")), Semaines(1, 10));
        o.FixerOptimisationsCoursPeres(0, DomainePlein, TypeDateEffet::MakeAnnuel);
    });
    // The nested call is counted, so it needs a release of its own.
    EXPECT_EQ(o.Compteur(), 2);
    EXPECT_EQ(Base->XiCours->GetExistant(Pere).Heterogeneite, cHomogene);
    o.LibererOptimisationsCoursPeres();
    // One release out of two keeps the optimisation on; the second one ends it.
    EXPECT_TRUE(o.AvecOptimisationCoursPeres());
    o.LibererOptimisationsCoursPeres();
    EXPECT_FALSE(o.AvecOptimisationCoursPeres());
    o.LibererOptimisationsCoursPeres();
    // One release too many leaves the counter at 0, so the next call is again an outermost one.
    EXPECT_EQ(o.Compteur(), 0);

    // Fixed again from a child: its father is being changed and never counts as homogeneous;
    // the new classification makes the part no ghost any more.
    Construire(
        [&] { o.FixerOptimisationsCoursPeres(enfant, DomainePlein, TypeDateEffet::MakeAnnuel); });
    EXPECT_EQ(o.PereDontFilsModifie(), Pere);
    // Classified afresh, the father now shows the teacher added on weeks 1 to 10 during the nested
    // call.
    EXPECT_EQ(Base->XiCours->GetExistant(Pere).Heterogeneite, cHeterogeneDomaine);
    EXPECT_FALSE(o.EstCoursTotalementHomogene(Pere));
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(A).Fantomitude, fPartieNonFantome);
    o.LibererOptimisationsCoursPeres();
}

// The father is set up to be homogeneous, so an unchanged grade can only come from the switch.
TEST_F(CoursPeres, WithTheSwitchOffFixerOnlyCounts) {
    Construire([&] {
        Enfant(G::PartieDivision, A);
        Enfant(G::PartieDivision, B);
        for (const auto &[p1, p2] : {std::pair{A, C}, {A, D}, {B, C}, {B, D}}) Lien(p1, p2);
    });
    OptionsDizudo.evaluateur.optimiser_cousins_peres_homogenes = false;
    TOptimisationsCoursPeres &o = TOptimisationsCoursPeres::DeBase(*Base);
    const TypeHeterogeneiteCours avant = Base->XiCours->GetExistant(Pere).Heterogeneite;
    Construire([&] { o.FixerOptimisationsCoursPeres(0, DomainePlein, TypeDateEffet::MakeAnnuel); });
    // The call is counted even so, and callers can pair each one with a release whatever the
    // switch says.
    EXPECT_EQ(o.Compteur(), 1);
    EXPECT_EQ(Base->XiCours->GetExistant(Pere).Heterogeneite, avant);
    // A counter above 0 is not enough: the switch must be on as well.
    EXPECT_FALSE(o.AvecOptimisationCoursPeres());
    EXPECT_FALSE(o.EstCoursTotalementHomogene(Pere));
    o.LibererOptimisationsCoursPeres();
}

} // namespace
