/*
 * Checks why pupils could not be placed in forecast classes: first the reasons themselves, as
 * labels and as sets turned into text or arrays, then the table of failures. A failure row ties a
 * simulation, a pupil and possibly a class to a set of reasons. Its tests cover uniqueness,
 * refused references, the order of the lists found, and the union of a pupil's reasons over the
 * classes tried.
 */
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/RaisonEchecRepartitionEleve.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Raisons = TypeRaisonsEchecRepartitionEleve;
using Helper = TypeRaisonsEchecRepartitionEleveHelper;

// The ordinals run from 0 to 9. The value 10, just past the last reason, and 255 must give an
// empty label instead of reading outside the labels.
TEST(RaisonEchecRepartitionEleve, Libelles) {
    const struct {
        int Ordinal;
        QString Libelle;
    } cas[] = {
        {rereAucuneClasseDeMEF,
         u"Le MEF de l'élève n'est associé à aucune classe prévisionnelle"_s},
        {rereEffectifMaxMEF, u"Effectif maximum du MEF atteint"_s},
        {rereInterdictionEleve, u"Élève interdit dans la classe"_s},
        {10, QString()},
        {255, QString()},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TypeRaisonEchecRepartitionEleveHelper::ToString(
                      TypeRaisonEchecRepartitionEleve(c.Ordinal)),
                  c.Libelle)
            << c.Ordinal;
}

// Ordinal order whatever the order of adding; the separator only between labels; an empty
// set gives the empty text.
TEST(RaisonEchecRepartitionEleve, EnsembleEnTexte) {
    // The two sets receive the same reasons in opposite orders and must give the same text and the
    // same array.
    Raisons a, b;
    a.Inclure(rereEffectifMaxMEF);
    a.Inclure(rereClasseVerrouillee);
    b.Inclure(rereClasseVerrouillee);
    b.Inclure(rereEffectifMaxMEF);
    for (const Raisons &r : {a, b}) {
        EXPECT_EQ(Helper::ToString(r, u", "_s),
                  u"Effectif maximum du MEF atteint, Classe verrouillée"_s);
        EXPECT_EQ(Helper::ToArray(r), (TRaisonsEchecRepartitionEleveDynArray{
                                          rereEffectifMaxMEF, rereClasseVerrouillee}));
    }
    EXPECT_EQ(Helper::ToString(Raisons{rereInterdictionEleve}, u" / "_s),
              u"Élève interdit dans la classe"_s);
    EXPECT_EQ(Helper::ToString(Raisons{}, u", "_s), QString());
    EXPECT_TRUE(Helper::ToArray(Raisons{}).isEmpty());
    // A full set yields ten reasons although it is held in two octets, that is sixteen bits.
    EXPECT_EQ(Helper::ToArray(Raisons::Plein()).size(), 10);
}

// A damaged file's set with the six unused high bits on: they give no reason.
TEST(RaisonEchecRepartitionEleve, BitsHorsRaisonsIgnores) {
    Raisons r;
    // Bit 0 of the first octet is the reason of ordinal 0, the one expected back.
    r.Octets()[0] = 0x01;
    // 0xFC is 11111100 in binary: bits 2 to 7 of the second octet, so ordinals 8 + 2 = 10 to 8 + 7
    // = 15, past the last reason. Ordinals 8 and 9 stay off.
    r.Octets()[1] = 0xFC;
    EXPECT_EQ(Helper::ToArray(r), TRaisonsEchecRepartitionEleveDynArray{rereAucuneClasseDeMEF});
    EXPECT_EQ(Helper::ToString(r, u", "_s),
              u"Le MEF de l'élève n'est associé à aucune classe prévisionnelle"_s);
}

namespace {

// Three pupils, two forecast classes, two simulations.
struct TEchecsEssai : ::testing::Test {
    // Base must stay the first member: fields are initialized in the order of declaration, and
    // those below create their rows in it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEchecRepartitionEleve &Echecs = *Base->XiEchecRepartitionEleve;
    uint32_t E1 = Base->CreerEleve(u"E1"_s), E2 = Base->CreerEleve(u"E2"_s),
             E3 = Base->CreerEleve(u"E3"_s);
    uint32_t C1 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, false});
    uint32_t C2 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2B"_s, 0, false});
    uint32_t S1 = Simulation(u"S1"_s), S2 = Simulation(u"S2"_s);

    uint32_t Simulation(const QString &ANom) {
        return Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
            0, ANom, ParametresRepartitionParDefaut(), IA_Previsionnelle});
    }
    // Leaves the row's own number at 0 and returns the one given by the table. A class of 0 stands
    // for a failure tied to no class.
    uint32_t Echec(uint32_t ASimulation, uint32_t AEleve, uint32_t AClasse, Raisons ARaisons) {
        return Echecs.Creer(TypeEchecRepartitionEleve{0, ASimulation, AEleve, AClasse, ARaisons});
    }
};

} // namespace

TEST_F(TEchecsEssai, UneLigneParSimulationEleveEtClasse) {
    Echec(S1, E1, C1, {rereClasseVerrouillee});
    // The reasons differ from those of the first row, but they are not part of the key:
    // simulation, pupil and class are.
    EXPECT_THROW(Echec(S1, E1, C1, {rereEleveVerrouille}), EExceptionCreationImpossible);
    // Another class, no class, another simulation: each a row of its own.
    Echec(S1, E1, C2, {rereIncompatibiliteSexe});
    Echec(S1, E1, 0, {rereEleveSansMEFPrev});
    Echec(S2, E1, C1, {rereClasseVerrouillee});
    EXPECT_EQ(Echecs.NombreArticles(), 4);
    // The class is optional, the simulation and the pupil are not. C1 exists, so the refusal comes
    // from the reference named in each case.
    const struct {
        const char *Cas;
        uint32_t Simulation, Eleve;
    } refuses[] = {{"no simulation", 0, E2}, {"no pupil", S1, 0}, {"unknown pupil", S1, 999}};
    for (const auto &c : refuses)
        EXPECT_THROW(Echec(c.Simulation, c.Eleve, C1, {}), EExceptionReferencementInvalide)
            << c.Cas;
}

TEST_F(TEchecsEssai, Recherches) {
    // For S1 the larger pupil and the larger class are created first, so that a list left in the
    // order of creation cannot pass for a sorted one.
    const uint32_t a = Echec(S1, E2, C2, {rereClasseVerrouillee});
    const uint32_t b = Echec(S1, E2, C1, {rereIncompatibiliteSexe});
    const uint32_t c = Echec(S1, E1, C1, {rereEffectifMaxMEF});
    const uint32_t d = Echec(S2, E2, C1, {rereInterdictionEleve});

    EXPECT_EQ(Echecs.NumeroEchec(S1, E2, C1), b);
    EXPECT_EQ(Echecs.NumeroEchec(S2, E1, C1), 0u);
    EXPECT_EQ(Echecs.EchecsDeClassePrev(C1), (TCardinalDynArray{b, c, d}));
    // In this list a, of class C2, comes before b, of class C1; within one simulation, below, the
    // class decides and b comes first.
    EXPECT_EQ(Echecs.EchecsDeEleve(E2), (TCardinalDynArray{a, b, d}));
    // Pupil, then class.
    EXPECT_EQ(Echecs.EchecsDeSimulation(S1), (TCardinalDynArray{c, b, a}));
    EXPECT_EQ(Echecs.EchecsDeEleveDansSimulation(S1, E2), (TCardinalDynArray{b, a}));
    EXPECT_TRUE(Echecs.EchecsDeEleveDansSimulation(S2, E3).isEmpty());
    // The pupils are followed in the order given, repeats included: E2 gives b, a; E3 has no
    // failure and adds nothing; E1 gives c; the second E2 gives b, a again.
    EXPECT_EQ(Echecs.EchecsDeElevesDansSimulation(S1, {E2, E3, E1, E2}),
              (TCardinalDynArray{b, a, c, b, a}));

    // Both classes tried give both reasons; none, the empty set.
    const Raisons raisons = Echecs.RaisonsEchecEleve(S1, E2);
    EXPECT_EQ(Helper::ToArray(raisons), (TRaisonsEchecRepartitionEleveDynArray{
                                            rereClasseVerrouillee, rereIncompatibiliteSexe}));
    EXPECT_TRUE(Echecs.RaisonsEchecEleve(S2, E1).EstVide());
}
