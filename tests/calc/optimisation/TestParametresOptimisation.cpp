/*
 * Checks how the three ranked criteria chosen for teachers and for classes become optimisation
 * weights, and how a parameter set adds its weights up. The table-driven test writes the choices
 * into the calculator settings, converts them in one call and compares four weights per genre. The
 * settings object is shared by the cases, so each pass sets all three ranks again and nothing
 * carries over.
 */
#include "calc/optimisation/ParametresOptimisation.h"

#include "calc/EcoleCalculEssai.h"

#include "school/parametres/ParametresCalculateur.h"

#include <gtest/gtest.h>

namespace {

using G = TypeGenreRessource;

struct CasPriorites {
    const char *nom;
    TypeListePrioOptim profs, classes;
    // DJLibres, Trous, Isoles, MemesHoraires
    std::array<int32_t, 4> poidsProfs, poidsClasses;
};
// Rank 1 weighs 6, rank 2 weighs 4 and rank 3 weighs 2. tcoAucun uses up its rank without moving
// the others: {tcoMemesHoraires, tcoAucun, tcoTrous} gives Trous 2, not 4.
const CasPriorites casPriorites[] = {
    {"each criterion once",
     {tcoTrous, tcoDJLibres, tcoIsoles},
     {tcoMemesHoraires, tcoAucun, tcoTrous},
     {4, 6, 2, 0},
     {0, 2, 0, 6}},
    {"a criterion chosen twice keeps its later rank",
     {tcoTrous, tcoTrous, tcoAucun},
     {tcoIsoles, tcoDJLibres, tcoIsoles},
     {0, 4, 0, 0},
     {4, 0, 2, 0}},
    {"nothing chosen", {tcoAucun, tcoAucun, tcoAucun}, {tcoAucun, tcoAucun, tcoAucun}, {}, {}},
};

// The order must stay that of the arrays in CasPriorites, since the comparison is by position.
std::array<int32_t, 4> PoidsDe(const TypeParametreOptimisation &P) {
    return {P.CoefDJLibres, P.CoefTrous, P.CoefIsoles, P.CoefSurplusCoursSemblablesMemeHoraire};
}

TEST_F(TEcoleCalculEssai, PoidsDesListesDePriorite) {
    TParametresCalculateur &c = *Base->ParametresCalculateur;
    for (const CasPriorites &k : casPriorites) {
        SCOPED_TRACE(k.nom);
        for (int32_t rang = 1; rang <= 3; ++rang) {
            c.SetChoixOptim(ttoProfs, rang, k.profs[size_t(rang - 1)]);
            c.SetChoixOptim(ttoClasses, rang, k.classes[size_t(rang - 1)]);
        }
        c.SetEtalerCoursSurSemaineOptim(true);
        c.SetAutoriserDepassementSeuils(false);
        const TypeParametresOptimisation p = ParametresOptimisationDeCalculateur(c);
        EXPECT_EQ(PoidsDe(p[G::Professeur]), k.poidsProfs);
        EXPECT_EQ(PoidsDe(p[G::Classe]), k.poidsClasses);
        EXPECT_EQ(p[G::PartieDivision], p[G::Classe]);
        // Expected even where the class weight for DJLibres is 0, as in the first case, so the
        // flag does not depend on that weight.
        EXPECT_TRUE(p[G::Classe].MinimiserDJLibres);
        EXPECT_FALSE(p[G::Professeur].SeuilsTrousSouples);
        EXPECT_EQ(p[G::Salle], TypeParametreOptimisation{});
        EXPECT_EQ(p[G::Professeur].CoefQuinzaine, 0);
    }
}

TEST(ParametresOptimisation, SommeDesCoefficients) {
    TypeParametreOptimisation p;
    // The 1 stands in for a zero sum and is not added to others: the 9 below is 6 + 2 + 1. The 50
    // of CoefPerteQualite stays out of the sum.
    EXPECT_EQ(p.SommeCoeffs(), 1);
    p.CoefPerteQualite = 50;
    EXPECT_EQ(p.SommeCoeffs(), 1);
    p.CoefTrous = 6;
    p.CoefQuinzaine = 2;
    p.CoefSurplusCoursSemblablesMemeHoraire = 1;
    EXPECT_EQ(p.SommeCoeffs(), 9);
}

} // namespace
