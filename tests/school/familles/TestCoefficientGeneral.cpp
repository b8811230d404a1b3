/*
 * Checks simulations, general coefficients and kiosk homework executions. Simulations are named
 * per teacher; a coefficient row ties a subject and a period to an optional simulation,
 * coefficient set and class. The coefficient fixture creates those parents first, then its tests
 * build rows from them and read them back by number, by full key or by one parent. Reading a
 * missing number gives a fixed value instead of an error.
 */
#include "school/familles/CoefficientGeneral.h"

#include "school/familles/FamillesEssai.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/notation/Simulation.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TEST(Simulations, NomUniqueParProfesseur) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSimulation &S = *Base->XiSimulation;
    const uint32_t pic = CreerProfesseurEssai(*Base, u"Pic"_s);
    const uint32_t roc = CreerProfesseurEssai(*Base, u"Roc"_s);
    // B is made before A, so the list {a, b} expected below can't be creation order.
    const uint32_t b = S.Creer(TypeSimulation{0, u"B"_s, pic});
    const uint32_t a = S.Creer(TypeSimulation{0, u"A"_s, pic});
    EXPECT_THROW(S.Creer(TypeSimulation{0, u"A"_s, pic}), EExceptionCreationImpossible);
    const uint32_t deRoc = S.Creer(TypeSimulation{0, u"A"_s, roc});
    // Teacher 0 means none and is accepted, unlike 999, which names a missing row. Asking for
    // teacher 0 returns just the rows without a teacher, not all simulations.
    const uint32_t sansProfesseur = S.Creer(TypeSimulation{0, u"A"_s, 0});
    EXPECT_EQ(S.SimulationsDeProfesseur(pic), TableauCardinal({a, b}));
    EXPECT_EQ(S.SimulationsDeProfesseur(roc), TableauCardinal({deRoc}));
    EXPECT_EQ(S.SimulationsDeProfesseur(0), TableauCardinal({sansProfesseur}));
    EXPECT_THROW(S.Creer(TypeSimulation{0, u"C"_s, 999}), EExceptionReferencementInvalide);
}

// A class, two subjects, two periods, a coefficient set and a simulation.
struct TCoefficientsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCoefficientGeneral &C = *Base->XiCoefficientGeneral;
    // Declaration order matters: the initialisers use Base, and Jeu also needs Classe and T1 to be
    // set already.
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t T1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    uint32_t T2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    uint32_t Maths = Matiere(u"MATHS"_s), Francais = Matiere(u"FRANCAIS"_s);
    uint32_t Jeu = Base->XiJeuCoefficient->Creer(TypeJeuCoefficient{0, Classe, T1, u"J"_s});
    uint32_t Simulation = Base->XiSimulation->Creer(TypeSimulation{0, u"S"_s, 0});

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    // The first five arguments are plain numbers in a fixed order: subject, simulation, set,
    // class, period. Swapping two of them still compiles.
    TypeCoefficientGeneral Ligne(uint32_t AMatiere, uint32_t ASimulation, uint32_t AJeu,
                                 uint32_t AClasse, uint32_t APeriode, double ACoefficient = 2) {
        return TypeCoefficientGeneral{0,       AMatiere, ASimulation, AJeu,
                                      AClasse, APeriode, ACoefficient};
    }
};

TEST_F(TCoefficientsEssai, NouvelleLigneEtCoefficientNeutre) {
    TypeCoefficientGeneral r;
    C.ValeursParDefautDe(r);
    EXPECT_EQ(r.Coefficient, 1.0);
    EXPECT_EQ(r.NumeroJeuCoefficient, 0u);
    EXPECT_EQ(r.NumeroMatiere, 0u);
    // Subject and period are required, as ReferencesRequises shows, so both are filled before
    // creation.
    r.NumeroMatiere = Maths;
    r.NumeroPeriodeNotation = T1;
    const uint32_t n = C.Creer(r);
    EXPECT_EQ(C.CoefficientDeNumero(n), 1.0);
    const uint32_t deux = C.Creer(Ligne(Francais, 0, 0, 0, T1, 2.5));
    EXPECT_EQ(C.CoefficientDeNumero(deux), 2.5);
    // A missing row weighs the neutral coefficient, not 0.
    EXPECT_EQ(C.CoefficientDeNumero(0), 1.0);
    EXPECT_EQ(C.CoefficientDeNumero(999), 1.0);
}

TEST_F(TCoefficientsEssai, ReferencesRequises) {
    // One reference is wrong in each row, so a refusal points at that field. Subject and period
    // can't be 0; for the simulation, set and class 0 means none, and it takes an absent number
    // such as 999 to be refused.
    const struct {
        const char *cas;
        TypeCoefficientGeneral ligne;
    } refuses[] = {
        {"sans matière", Ligne(0, 0, 0, Classe, T1)},
        {"sans période", Ligne(Maths, 0, 0, Classe, 0)},
        {"simulation absente", Ligne(Maths, 999, 0, Classe, T1)},
        {"jeu absent", Ligne(Maths, 0, 999, Classe, T1)},
        {"classe absente", Ligne(Maths, 0, 0, 999, T1)},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(C.Creer(c.ligne), EExceptionReferencementInvalide) << c.cas;
    C.Creer(Ligne(Maths, Simulation, Jeu, Classe, T1));
    EXPECT_THROW(C.Creer(Ligne(Maths, Simulation, Jeu, Classe, T1)), EExceptionCreationImpossible);
}

TEST_F(TCoefficientsEssai, Listes) {
    // The four rows are spread so that the queries cut them differently: two have no set, two
    // belong to Simulation, one has no class, and each subject meets each period once.
    const uint32_t horsJeu = C.Creer(Ligne(Maths, 0, 0, Classe, T1));
    const uint32_t horsJeuSimule = C.Creer(Ligne(Francais, Simulation, 0, 0, T2));
    const uint32_t duJeu = C.Creer(Ligne(Maths, 0, Jeu, Classe, T2));
    const uint32_t duJeuSimule = C.Creer(Ligne(Francais, Simulation, Jeu, Classe, T1));
    EXPECT_EQ(C.NumeroCoefficientGeneral(Maths, 0, Jeu, Classe, T2), duJeu);
    // duJeu matches on all but the period, so the answer is 0: the key must match in full.
    EXPECT_EQ(C.NumeroCoefficientGeneral(Maths, 0, Jeu, Classe, T1), 0u);
    // 0 is a value to match here, not a wildcard: set 0 returns the rows without a set, and class
    // 0 returns horsJeuSimule alone.
    const struct {
        const char *cas;
        TCardinalDynArray obtenu, attendu;
    } cas[] = {
        {"jeu 0", C.CoefficientsDeJeu(0), TableauCardinal({horsJeu, horsJeuSimule})},
        {"jeu", C.CoefficientsDeJeu(Jeu), TableauCardinal({duJeu, duJeuSimule})},
        {"jeu et simulation", C.CoefficientsDeJeuEtSimulation(Jeu, Simulation),
         TableauCardinal({duJeuSimule})},
        {"simulation", C.CoefficientsDeSimulation(Simulation),
         TableauCardinal({horsJeuSimule, duJeuSimule})},
        {"classe 0", C.CoefficientsDeClasse(0), TableauCardinal({horsJeuSimule})},
        {"matière", C.CoefficientsDeMatiere(Maths), TableauCardinal({horsJeu, duJeu})},
        {"période", C.CoefficientsDePeriode(T2), TableauCardinal({horsJeuSimule, duJeu})},
    };
    for (const auto &c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.cas;
}

TEST(ExecutionsDevoirKiosque, DatesDePublication) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiExecutionDevoirKiosque &K = *Base->XiExecutionDevoirKiosque;
    const uint32_t n =
        K.Creer(TypeExecutionDevoirKiosque{0, 46000.5, 46010.0, u"lien"_s, u"url"_s});
    // The fraction survives storage: 46000.5 comes back unrounded. Missing rows, 999 as well as 0,
    // read as 0.0.
    EXPECT_EQ(K.DateDebutPublicationDeNumero(n), 46000.5);
    EXPECT_EQ(K.DateFinPublicationDeNumero(n), 46010.0);
    EXPECT_EQ(K.DateDebutPublicationDeNumero(999), 0.0);
    EXPECT_EQ(K.DateFinPublicationDeNumero(0), 0.0);
}
} // namespace
