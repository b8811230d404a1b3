/*
 * Checks the links between forecast services, from a father to its children, and what is computed
 * over them. The first test follows chains and cycles of links; the second sums the children's
 * hours and looks for the first child with a given kind of duration. The fixture's Service helper
 * creates the services and Lier links them, so the same services can form any shape. Durations are
 * fractions of a day.
 */
#include "school/cours/RelationServicesPrevisionnels.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One hour as a fraction of a day; multiplying by it lets the tests speak in hours.
constexpr double HeureFils = 1.0 / 24;

struct TServicesFilsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiServicePrevisionnel &Services = *Base->XiServicePrevisionnel;
    TXiRelationServicesPrevisionnels &R = *Base->XiRelationServicesPrevisionnels;
    uint32_t Classe = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, true});
    // A lambda called at once, because the record must take its defaults and be changed before it
    // is stored.
    uint32_t Maths = [this] {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = u"MATHS"_s;
        return Base->XiMatiere->Creer(r);
    }();

    // The class duration is one hour for each service made here; only the reduced duration varies,
    // and it is given in hours.
    uint32_t Service(bool APere, double AReduite = 0, bool AManuel = false,
                     bool ARegroupement = false) {
        TypeServicePrevisionnel r;
        Services.ValeursParDefautDe(r);
        r.NumeroClassePrev = Classe;
        r.NumeroMatiere = Maths;
        r.EstPere = APere;
        r.EstRegroupement = ARegroupement;
        r.CreationManuelle = AManuel;
        r.DureeClasse.Valeur = HeureFils;
        r.DureeReduite.Valeur = AReduite * HeureFils;
        return Services.Creer(r);
    }
    uint32_t Lier(uint32_t APere, uint32_t AFils) {
        return R.Creer(TypeRelationServicesPrevisionnels{0, APere, AFils});
    }
};

} // namespace

// Children and descendants, depth first; a cycle of a damaged file ends.
TEST_F(TServicesFilsEssai, Fils) {
    const uint32_t p = Service(true), f1 = Service(true), f2 = Service(false), pf = Service(false);
    const uint32_t l1 = Lier(p, f1), l2 = Lier(p, f2);
    Lier(f1, pf);
    // pf already has f1 as its father, and a child accepts only one.
    EXPECT_THROW(Lier(f2, pf), EExceptionCreationImpossible);
    EXPECT_EQ(R.RelationDuFils(f2), l2);
    EXPECT_EQ(R.RelationsDuPere(p), (TCardinalDynArray{l1, l2}));
    EXPECT_EQ(R.PereDuService(pf), f1);
    EXPECT_EQ(R.PereDuService(p), 0u);
    EXPECT_EQ(R.ServicesFils(p, false), (TypeEnsembleCardinal{f1, f2}));
    EXPECT_EQ(R.ServicesFils(p, true), (TypeEnsembleCardinal{f1, f2, pf}));
    // pf comes after both direct children, although its own father f1 is first in the list.
    EXPECT_EQ(R.ServicesFilsParRelations(p, true), (TCardinalDynArray{f1, f2, pf}));
    EXPECT_EQ(R.ServicesFilsParRelations(p, false), (TCardinalDynArray{f1, f2}));

    const uint32_t a = Service(true), b = Service(true);
    // Two links closing on each other are accepted by the table, so the walk itself has to stop.
    // The starting service is left out of its own descendants: from a only b is found.
    Lier(a, b);
    Lier(b, a);
    EXPECT_EQ(R.ServicesFils(a, true), (TypeEnsembleCardinal{b}));
    EXPECT_EQ(R.ServicesFilsParRelations(b, true), (TCardinalDynArray{a}));
    const uint32_t c = Service(true);
    // The shortest cycle, a service linked to itself, gives no child at all.
    Lier(c, c);
    EXPECT_EQ(R.ServicesFils(c, true), TypeEnsembleCardinal{});
}

// The hours of the direct children: fathers, hand-made children and groupings left aside.
TEST_F(TServicesFilsEssai, DureesDesFils) {
    const uint32_t p = Service(true);
    // Each child tests one rule: hand-made with 2 reduced hours, no reduced hours, automatic with
    // 3, and a child that is itself a father with 5.
    const uint32_t manuel = Service(false, 2, true), sansReduite = Service(false, 0),
                   auto1 = Service(false, 3), sousPere = Service(true, 5);
    for (const uint32_t f : {manuel, sansReduite, auto1, sousPere}) Lier(p, f);
    // The sum is 2 + 0 + 3 = 5: the hand-made child is counted, while the 5 hours of sousPere are
    // left out. By class duration the same three children give 1 + 1 + 1 = 3.
    EXPECT_DOUBLE_EQ(R.DureeDesFils(p, gdpReduite).Valeur, 5 * HeureFils);
    EXPECT_DOUBLE_EQ(R.DureeDesFils(p, gdpClasse).Valeur, 3 * HeureFils);
    EXPECT_EQ(R.DureeDesFils(manuel, gdpClasse).Valeur, 0);
    uint32_t fils = 99;
    EXPECT_TRUE(R.PremierFilsAvecDuree(p, gdpReduite, fils));
    // The search is stricter than the sum: it passes over manuel despite its 2 hours, then
    // sansReduite for lack of any, and stops at auto1.
    EXPECT_EQ(fils, auto1);
    EXPECT_FALSE(R.PremierFilsAvecDuree(p, gdpDedoublee, fils));
    // A failed search clears the output, which still held auto1.
    EXPECT_EQ(fils, 0u);
    EXPECT_FALSE(R.FilsTousAutomatiques(p));

    const uint32_t q = Service(true);
    Lier(q, Service(false, 1));
    EXPECT_TRUE(R.FilsTousAutomatiques(q));
    // A service without children answers false, as does a number that does not exist.
    EXPECT_FALSE(R.FilsTousAutomatiques(auto1));
    EXPECT_FALSE(R.FilsTousAutomatiques(999));

    // Here the father itself is a grouping. Its child has hours and is automatic, yet the three
    // queries answer as if there were nothing to count.
    const uint32_t regroupement = Service(true, 0, false, true);
    Lier(regroupement, Service(false, 1));
    EXPECT_EQ(R.DureeDesFils(regroupement, gdpReduite).Valeur, 0);
    EXPECT_FALSE(R.PremierFilsAvecDuree(regroupement, gdpReduite, fils));
    EXPECT_FALSE(R.FilsTousAutomatiques(regroupement));
}
