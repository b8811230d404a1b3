/*
 * Checks the labels of the mixed/girls/boys setting, then two tables that attach data to a
 * simulation: the settings of a class and the pupils a class must not take. Both table tests share
 * a fixture that fills a base with pupils, classes and simulations, and two helpers that insert
 * one row each. The tests create rows out of order on purpose, then compare whole arrays, so the
 * sort order of each lookup is checked along with its content. The same class is used in both
 * simulations to show that their rows stay apart.
 */
#include "school/previsionnel/Mixite.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Mixite, Libelles) {
    // The last two values lie outside the named constants and must give an empty label.
    const struct {
        int Valeur;
        QString Libelle;
    } cas[] = {{tmMixte, u"Mixte"_s},
               {tmFille, u"Fille"_s},
               {tmGarcon, u"Garçon"_s},
               {3, QString()},
               {255, QString()}};
    for (const auto &c : cas)
        EXPECT_EQ(TypeMixiteHelper::ToString(TypeMixite(c.Valeur)), c.Libelle) << c.Valeur;
}

namespace {

// Three pupils, three forecast classes, two simulations.
struct TRelationsSimulationEssai : ::testing::Test {
    // Members are initialised in declaration order, so Base has to stay first: the references and
    // the numbers below are all obtained through it. GoogleTest builds a new fixture for each
    // test, so no row passes from one test to another.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationSimulationClassePrev &Classes = *Base->XiRelationSimulationClassePrev;
    TXiRelationIncompatibiliteEleveClassePrev &Refus =
        *Base->XiRelationIncompatibiliteEleveClassePrev;
    uint32_t E1 = Base->CreerEleve(u"E1"_s), E2 = Base->CreerEleve(u"E2"_s),
             E3 = Base->CreerEleve(u"E3"_s);
    uint32_t C1 = ClassePrev(u"2A"_s), C2 = ClassePrev(u"2B"_s), C3 = ClassePrev(u"2C"_s);
    uint32_t S1 = Simulation(u"S1"_s), S2 = Simulation(u"S2"_s);

    uint32_t ClassePrev(const QString &ANom) {
        return Base->XiClassePrev->Creer(TypeClassePrev{0, ANom, 0, false});
    }
    uint32_t Simulation(const QString &ANom) {
        return Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
            0, ANom, ParametresRepartitionParDefaut(), IA_Previsionnelle});
    }
    // Only the lock varies between calls; the other two settings are fixed, so a refusal comes
    // from the simulation, the class or their pairing.
    uint32_t Reglage(uint32_t ASimulation, uint32_t AClasse, bool AVerrou) {
        return Classes.Creer(
            TypeRelationSimulationClassePrev{0, ASimulation, AClasse, AVerrou, false, tmFille});
    }
    uint32_t Refuser(uint32_t ASimulation, uint32_t AClasse, uint32_t AEleve) {
        return Refus.Creer(
            TypeRelationIncompatibiliteEleveClassePrev{0, ASimulation, AClasse, AEleve});
    }
};

} // namespace

TEST_F(TRelationsSimulationEssai, ReglagesDesClasses) {
    const uint32_t a = Reglage(S1, C2, true), b = Reglage(S1, C1, false),
                   c = Reglage(S2, C2, false);
    // The lock differs from the first row, yet the row is refused: uniqueness rests on simulation
    // and class.
    EXPECT_THROW(Reglage(S1, C2, false), EExceptionCreationImpossible);
    EXPECT_THROW(Reglage(0, C3, false), EExceptionReferencementInvalide);
    EXPECT_THROW(Reglage(S1, 0, false), EExceptionReferencementInvalide);

    EXPECT_EQ(Classes.NumeroRelation(S1, C2), a);
    EXPECT_EQ(Classes.NumeroRelation(S2, C1), 0u);
    // b precedes a although it was created later, because C1 comes before C2.
    EXPECT_EQ(Classes.RelationsDeSimulation(S1), (TCardinalDynArray{b, a}));
    EXPECT_EQ(Classes.RelationsDeClassePrev(C2), (TCardinalDynArray{a, c}));
    EXPECT_TRUE(Classes.RelationsDeClassePrev(C3).isEmpty());
    EXPECT_TRUE(Classes.EstVerrouillee(S1, C2));
    // The lock belongs to the pair: C2 is locked in S1 and free in S2.
    EXPECT_FALSE(Classes.EstVerrouillee(S2, C2));
    // A class outside the simulation, an unknown simulation.
    EXPECT_FALSE(Classes.EstVerrouillee(S1, C3));
    EXPECT_FALSE(Classes.EstVerrouillee(999, C2));
}

TEST_F(TRelationsSimulationEssai, ElevesRefuses) {
    const uint32_t a = Refuser(S1, C1, E3), b = Refuser(S1, C1, E1), c = Refuser(S1, C2, E1),
                   d = Refuser(S2, C1, E2);
    EXPECT_THROW(Refuser(S1, C1, E3), EExceptionCreationImpossible);
    const struct {
        const char *Cas;
        uint32_t Simulation, Classe, Eleve;
    } refuses[] = {{"no simulation", 0, C1, E2}, {"no class", S1, 0, E2}, {"no pupil", S1, C1, 0}};
    for (const auto &r : refuses)
        EXPECT_THROW(Refuser(r.Simulation, r.Classe, r.Eleve), EExceptionReferencementInvalide)
            << r.Cas;

    EXPECT_EQ(Refus.NumeroRelation(S1, C1, E1), b);
    EXPECT_EQ(Refus.NumeroRelation(S2, C1, E1), 0u);
    // Sorted by class, then by pupil: C1 gives E1 (b) and E3 (a), then C2 gives c.
    EXPECT_EQ(Refus.RelationsDeSimulation(S1), (TCardinalDynArray{b, a, c}));
    // Within S1 the pupils are not sorted here: a (E3) stays ahead of b (E1), and d follows from
    // S2.
    EXPECT_EQ(Refus.RelationsDeClassePrev(C1), (TCardinalDynArray{a, b, d}));
    EXPECT_EQ(Refus.RelationsDEleve(E1), (TCardinalDynArray{b, c}));
    EXPECT_EQ(Refus.ElevesIncompatibles(S1, C1), (TCardinalDynArray{E1, E3}));
    EXPECT_TRUE(Refus.ElevesIncompatibles(S2, C2).isEmpty());
    EXPECT_FALSE(Refus.EstCompatible(S1, C1, E3));
    EXPECT_TRUE(Refus.EstCompatible(S1, C1, E2));

    // The array's length and order, 0 for a pupil not refused, a repeat answered twice.
    EXPECT_EQ(Refus.RelationsDesEleves(S1, C1, {E2, E3, E1, E3, 999}),
              (TCardinalDynArray{0, a, b, a, 0}));
    EXPECT_TRUE(Refus.RelationsDesEleves(S1, C1, {}).isEmpty());
}
