/*
 * Five coefficient rows are created over three classes, one class is then deleted, and the
 * verifier runs over the table twice. The test run changes nothing, so its messages are counted;
 * the correcting run then shows which rows remain. Each row carries its expected fate, so the
 * final loop needs no knowledge of the rules.
 */
#include "verify/familles/VerificateurCoefficientGeneral.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/Simulation.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateurCoefficientGeneral, UneClassePerdueHorsSimulationOuUneValeurInfinieSupprime) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeMatiere m;
    base->XiMatiere->ValeursParDefautDe(m);
    m.Libelle = u"Mathématiques"_s;
    m.Code = u"MAT"_s;
    const uint32_t matiere = base->XiMatiere->Creer(m);
    TypePeriodeNotation p;
    base->XiPeriodeNotation->ValeursParDefautDe(p);
    p.Libelle = p.Abreviation = u"Période d'essai"_s;
    const uint32_t periode = base->XiPeriodeNotation->Creer(p);
    TypeSimulation sim = base->XiSimulation->Defaut();
    sim.Libelle = u"Essai"_s;
    const uint32_t simulation = base->XiSimulation->Creer(sim);
    // Number 0 stands for "no simulation" in the rows below, so a failed creation would silently
    // merge the two kinds of case.
    ASSERT_NE(simulation, 0u);
    const uint32_t perdue = base->CreerClasse(u"3A"_s), gardee = base->CreerClasse(u"3B"_s);
    const uint32_t autre = base->CreerClasse(u"3C"_s);
    const auto ligne = [&](uint32_t AClasse, uint32_t ASimulation, TypeCoefficient ACoef) {
        return base->XiCoefficientGeneral->Creer(
            TypeCoefficientGeneral{0, matiere, ASimulation, 0, AClasse, periode, ACoef});
    };
    struct TCas {
        const char *Nom;
        uint32_t Ligne;
        bool Supprimee;
    };
    // The rows are created while this array is initialised, before the class is deleted. Each has
    // its own pair of class and simulation.
    const TCas cas[] = {
        {"classe perdue", ligne(perdue, 0, 2), true},
        {"classe perdue d'une simulation", ligne(perdue, simulation, 2), false},
        {"valeur infinie", ligne(gardee, 0, std::numeric_limits<double>::infinity()), true},
        {"valeur non numérique",
         ligne(gardee, simulation, std::numeric_limits<double>::quiet_NaN()), true},
        {"saine", ligne(autre, 0, 3), false},
    };
    base->XiClasse->SupprimerNumeros(TCardinalDynArray{perdue});
    const QString test =
        VerifierTable<TVerificateurCoefficientGeneral>(*base, base->XiCoefficientGeneral, false);
    // Two rows have lost their class but one message is expected: the row inside a simulation is
    // tolerated.
    EXPECT_EQ(test.count(u"NumeroClasse incorrect"_s), 1) << test.toStdString();
    // Infinity and NaN both count, and the simulation does not excuse the NaN row.
    EXPECT_EQ(test.count(u"Coefficient général avec valeur incorrecte"_s), 2) << test.toStdString();
    VerifierTable<TVerificateurCoefficientGeneral>(*base, base->XiCoefficientGeneral, true);
    for (const TCas &c : cas)
        EXPECT_EQ(base->XiCoefficientGeneral->Existe(c.Ligne), !c.Supprimee) << c.Nom;
}

} // namespace
