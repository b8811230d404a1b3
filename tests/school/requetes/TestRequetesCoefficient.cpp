/*
 * Checks how a service finds its coefficient from general coefficient rows keyed by subject,
 * class, period, simulation and coefficient set. Each test writes rows with Ligne, then asks C for
 * the coefficient or the row number, and in places compares the answer with R's own lookup. Rows
 * are added step by step between expectations, so the order of the statements is part of each
 * scenario. A missing row shows up as coefficient 1 or row number 0.
 */
#include "school/requetes/RequetesCoefficient.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/GenreService.h"
#include "school/etablissement/Coefficient.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/Simulation.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCoefficientsServiceEssai : TServicesEleveEssai {
    // Bound while the fixture is being constructed, before SetUp runs, so Base must already hold
    // its RequetesCoefficient by then.
    TRequetesCoefficient &C = *Base->RequetesCoefficient;

    // The parameters are not in the record's field order: Ligne(latin, B, T1, 6, 0, jeu) stores
    // {0, latin, 0, jeu, B, T1, 6}. A simulation or set of 0 means the row belongs to none.
    uint32_t Ligne(uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode, TypeCoefficient ACoef,
                   uint32_t ASimulation = 0, uint32_t AJeu = 0) {
        return Base->XiCoefficientGeneral->Creer(
            TypeCoefficientGeneral{0, AMatiere, ASimulation, AJeu, AClasse, APeriode, ACoef});
    }
    uint32_t PeriodeUtilisateur() {
        TypePeriodeNotation r;
        P.ValeursParDefautDe(r);
        r.Libelle = r.Abreviation = u"Stage"_s;
        return P.Creer(r);
    }
};

TEST_F(TCoefficientsServiceEssai, PeriodesDesCoefficients) {
    const uint32_t utilisateur = PeriodeUtilisateur();
    Ligne(Maths, A, T1, 3);
    Ligne(Maths, A, utilisateur, 5);
    const struct {
        const char *cas;
        uint32_t periode;
        TypeCoefficient attendu;
    } cas[] = {
        {"premier trimestre", T1, 3},
        {"deuxième trimestre", T2, 3},
        {"semestre", S2, 3},
        {"période continue", PC, 3},
        {"période d'utilisateur", utilisateur, 5},
        {"période 0", 0, 1},
    };
    // T2, S2 and PC have no row of their own and give 3, the first term's value. The user period
    // keeps its own 5, and period 0 ignores both rows and gives 1.
    for (const auto &c : cas) {
        EXPECT_EQ(C.Coefficient(MathsA, 0, 0, c.periode), c.attendu) << c.cas;
        EXPECT_EQ(R->CoefficientDuService(MathsA, c.periode, 0, 0), c.attendu) << c.cas;
    }
    // Starts at the opposite of the expected value, so the check proves that the call writes it
    // even when no row is found.
    bool homogene = false;
    EXPECT_EQ(C.NumeroCoefficientGeneral(MathsA, 0, 0, 0, homogene), 0u);
    EXPECT_TRUE(homogene);
    EXPECT_TRUE(C.EstPeriodeAvecCoefficient(T1));
    EXPECT_FALSE(C.EstPeriodeAvecCoefficient(T2));
    EXPECT_FALSE(C.EstPeriodeAvecCoefficient(0));
    EXPECT_TRUE(C.EstPeriodeAvecCoefficient(utilisateur));
}

TEST_F(TCoefficientsServiceEssai, ServiceRattacheEtFils) {
    // Latin in 6A attached to the Spanish part of 6B: class rows under Latin and 6B,
    // simulation rows under Spanish.
    const uint32_t latin = Matiere(u"LATIN"_s);
    const uint32_t latinA = Service(GS_Matiere, latin, A, 0);
    Rattacher(latinA, EspB);
    const uint32_t simulation = Base->XiSimulation->Creer(TypeSimulation{0, u"Simulation"_s, 0});
    const uint32_t jeu = Base->XiJeuCoefficient->Creer(TypeJeuCoefficient{0, B, T1, u"Jeu"_s});
    Ligne(latin, B, T1, 4);
    Ligne(latin, A, T1, 9);
    Ligne(latin, B, T1, 6, 0, jeu);
    Ligne(Espagnol, 0, T1, 7, simulation);
    Ligne(latin, 0, T1, 8, simulation);
    // T2 falls back on the T1 row of 6B, giving 4. The 9 stored under 6A, the service's own class,
    // is not used.
    EXPECT_EQ(C.Coefficient(latinA, 0, 0, T2), 4);
    EXPECT_EQ(C.Coefficient(latinA, 0, jeu, T1), 6);
    EXPECT_EQ(C.Coefficient(latinA, simulation, 0, T1), 7);

    // A group service: the row its children agree on.
    Ligne(Espagnol, A, T1, 2);
    bool homogene = true;
    EXPECT_EQ(C.NumeroCoefficientGeneral(EspG, 0, 0, T1, homogene), 0u); // 6B has none
    EXPECT_TRUE(homogene);
    Ligne(Espagnol, B, T1, 5);
    EXPECT_EQ(C.NumeroCoefficientGeneral(EspG, 0, 0, T1, homogene), 0u);
    EXPECT_FALSE(homogene);
    EXPECT_TRUE(NotesEgales(C.Coefficient(EspG, 0, 0, T1), CoefficientNonHomogene));
    // The services' own form takes the first child with a row.
    EXPECT_EQ(R->CoefficientDuService(EspG, T1, 0, 0), 2);

    EXPECT_THROW(C.Coefficient(999, 0, 0, T1), EExceptionArticleInexistant);
    EXPECT_THROW(C.NumeroCoefficientGeneral(0, 0, 0, T1, homogene), EExceptionArticleInexistant);

    // The key 12345 is planted beforehand: its absence afterwards shows that the dictionary is
    // emptied before being filled.
    QHash<uint32_t, TypeCoefficient> dictionnaire{{12345u, 1.0}};
    C.CoefficientsDesMatieresDeClasse(A, T1, &dictionnaire);
    EXPECT_EQ(dictionnaire.value(Maths), 1.0);
    EXPECT_EQ(dictionnaire.value(Espagnol), 2.0);
    EXPECT_EQ(dictionnaire.value(latin), 4.0);
    EXPECT_FALSE(dictionnaire.contains(12345u));
}

} // namespace
