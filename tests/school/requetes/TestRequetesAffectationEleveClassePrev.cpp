#include "school/requetes/RequetesAffectationEleveClassePrev.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Eleve.h"
#include "school/classes/MEF.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Ten pupils, three forecast classes and one simulation; a pupil is placed only when a
// test says so.
struct TAffectationPrevEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesAffectationEleveClassePrev &Q = *Base->RequetesAffectationEleveClassePrev;
    uint32_t E[10] = {};
    uint32_t C[4] = {}; // C[0] stays 0: no class
    uint32_t Simulation = 0;
    int NombreGroupes = 0;

    TAffectationPrevEssai() {
        for (int i = 0; i < 10; ++i) E[i] = Base->CreerEleve(u"E%1"_s.arg(i));
        for (int i = 1; i < 4; ++i)
            C[i] = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2%1"_s.arg(i), 0, false});
        Simulation = NouvelleSimulation(u"S1"_s);
    }
    uint32_t NouvelleSimulation(const QString &ANom) {
        return Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
            0, ANom, ParametresRepartitionParDefaut(), IA_Previsionnelle});
    }
    // AClasses[i]: the class index of pupil i (0: a row without class), in ASimulation or
    // the fixture's.
    void Placer(const std::vector<int> &AClasses, uint32_t ASimulation = 0) {
        int i = 0;
        for (const int c : AClasses)
            Base->XiRelationEleveClassePrev->Creer(TypeRelationEleveClassePrev{
                0, ASimulation ? ASimulation : Simulation, E[i++], C[c], false});
    }
    uint32_t Groupe(bool ACompatibilite, const std::vector<int> &AMembres) {
        const uint32_t g = Base->XiGroupeCompatibiliteEleve->Creer(
            TypeGroupeCompatibiliteEleve{0, u"G%1"_s.arg(++NombreGroupes), ACompatibilite});
        for (const int m : AMembres)
            Base->XiRelationEleveGroupeCompatibilite->Creer(
                TypeRelationEleveGroupeCompatibilite{0, E[m], g});
        return g;
    }
    void Couple(int A, int B, bool ACompatibilite) {
        Base->XiCoupleCompatibiliteEleve->Creer(
            TypeCoupleCompatibiliteEleve{0, E[A], E[B], ACompatibilite});
    }
};

} // namespace

// Only the pairs whose two pupils have a class count; a group of incompatible pupils is
// measured by the pairs kept apart.
TEST_F(TAffectationPrevEssai, TauxRespectGroupe) {
    Placer({1, 1, 0, 1, 2, 2, 3, 0});
    struct Cas {
        bool compatibilite;
        std::vector<int> membres;
        int32_t taux;
    };
    const std::vector<Cas> cas = {
        {true, {0, 1, 2}, 100},   // the pupil without class is left out
        {false, {0, 1, 2}, 0},    //
        {true, {0, 1, 4}, 33},    // one pair together out of three
        {false, {0, 1, 4}, 67},   //
        {false, {0, 4, 6}, 100},  // all apart
        {true, {0, 1, 3, 4}, 50}, // three pairs together out of six
        {true, {0}, -1},          // fewer than two pupils
        {true, {}, -1},           //
        {true, {2, 7}, -1},       // no class
        {false, {2, 8}, -1},      // one without class, one not in the simulation
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q.TauxRespectGroupe(Simulation, Groupe(c.compatibilite, c.membres)), c.taux)
            << c.compatibilite << " " << c.membres.size();
    EXPECT_EQ(Q.TauxRespectGroupe(Simulation, 999), -1);
}

// A couple is met from both pupils; a partner without class counts as apart, a group
// member without class is skipped; couples of the other value are not read.
TEST_F(TAffectationPrevEssai, TauxRespectCompatibilites) {
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, true), -1);
    Placer({1, 0, 1, 1, 2});
    Couple(0, 1, true);
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, true), 0);
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, false), -1);
    // Stored with the larger pupil first: found from both.
    Couple(3, 2, true);
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, true), 67); // 2 of 3
    Couple(0, 4, false);
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, false), 100);
    Groupe(false, {0, 1, 2});
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, false), 50); // 2 apart of 4
    Groupe(true, {5, 6});                                          // outside the simulation
    EXPECT_EQ(Q.TauxRespectCompatibilites(Simulation, true), 67);
}

// 12.5 and 37.5 go to the even neighbour: a group of four placed pupils (12 member pairs
// seen from both sides) and four partners without class make 16 in each simulation.
TEST_F(TAffectationPrevEssai, TauxArrondiAuPair) {
    struct Cas {
        std::vector<int> classes;
        int32_t taux;
    };
    const std::vector<Cas> cas = {
        {{1, 1, 2, 3, 0, 0, 0, 0}, 12}, // 2 of 16
        {{1, 1, 1, 2, 0, 0, 0, 0}, 38}, // 6 of 16
    };
    Groupe(true, {0, 1, 2, 3});
    for (int p = 4; p < 8; ++p) Couple(0, p, true);
    int numero = 0;
    for (const Cas &c : cas) {
        const uint32_t simulation = NouvelleSimulation(u"Arrondi%1"_s.arg(++numero));
        Placer(c.classes, simulation);
        EXPECT_EQ(Q.TauxRespectCompatibilites(simulation, true), c.taux) << numero;
    }
}

// Without modality only for the plain count; the MEF count takes any modality and reads the
// forecast schooling's MEF.
TEST_F(TAffectationPrevEssai, ElevesSuivantMatiere) {
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"LATIN"_s;
    const uint32_t latin = Base->XiMatiere->Creer(m);
    const auto mef = [&](const QString &ANom) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ANom;
        return Base->XiMEF->Creer(r);
    };
    const uint32_t mef1 = mef(u"2NDE"_s), mef2 = mef(u"1ERE"_s);
    const auto choisir = [&](int AEleve, TypeGenreAnnee AAnnee, TypeModaliteDElection AModalite,
                             uint32_t AMEF) {
        Base->XiRelationMatiereEleve->Creer(
            TypeRelationMatiereEleve{0, latin, E[AEleve], 1, AAnnee, AModalite});
        TypeEleve r = *Base->XiEleve->Get(E[AEleve]);
        r.ScolaritePrevisionnelle.NumeroMEF = AMEF;
        Base->XiEleve->Modifier(E[AEleve], r);
    };
    Placer({1, 1, 1, 1, 2});
    choisir(0, IA_Previsionnelle, SansModalite, mef1);
    choisir(1, IA_Previsionnelle, Facultative, mef1);
    choisir(2, IA_EnCours, SansModalite, mef1); // this year's choice
    choisir(3, IA_Previsionnelle, SansModalite, mef2);
    choisir(4, IA_Previsionnelle, SansModalite, mef1); // another class

    EXPECT_EQ(Q.NombreElevesSuivantMatiere(Simulation, C[1], latin), 2);
    EXPECT_EQ(Q.NombreElevesSuivantMatiere(Simulation, C[2], latin), 1);
    EXPECT_EQ(Q.NombreElevesSuivantMatiere(Simulation, C[3], latin), 0);
    struct Cas {
        std::vector<uint32_t> mefs;
        int32_t nombre;
    };
    const std::vector<Cas> cas = {
        {{mef1}, 2}, // the optional choice counts
        {{mef2}, 1},
        {{mef2, mef1}, 3},
        {{}, 0},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q.NombreElevesSuivantMatiereEtMEF(Simulation, C[1], latin, c.mefs), c.nombre)
            << c.mefs.size();
}
