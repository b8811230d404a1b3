#include "services/notation/EssaiCoefficients.h"

#include "data/tables/coeur/ExceptionsXi.h"

// Linking gives a zero coefficient to each marked subject of the class, none twice; unlinking
// keeps them; a class already linked is not linked again by Modifier.
TEST_F(TEssaiCoefficients, LiensDeClasses) {
    uint32_t lien = 0;
    Liens->Creer(Autre, Sim, lien);
    EXPECT_EQ(CoefficientsDe(Sim), (QMap<uint32_t, double>{{Maths, 0.0}}));
    uint32_t n = Base->XiCoefficientGeneral->NumeroCoefficientGeneral(Maths, Sim, 0, 0, T1);
    Coefficients->ModifierValeurCoefficient(n, 3.0);

    const uint32_t plus[] = {Classe, Autre};
    Liens->Modifier(Sim, {}, plus);
    EXPECT_EQ(Base->XiRelationClasseSimulation->ClassesDeSimulation(Sim).size(), 2);
    EXPECT_EQ(CoefficientsDe(Sim), (QMap<uint32_t, double>{{Maths, 3.0}}));
    EXPECT_ANY_THROW(Liens->Creer(Autre, Sim, lien));

    const uint32_t moins[] = {Autre, Autre};
    Liens->Modifier(Sim, moins, {});
    EXPECT_EQ(Base->XiRelationClasseSimulation->ClassesDeSimulation(Sim),
              (TCardinalDynArray{Classe}));
    EXPECT_EQ(CoefficientsDe(Sim), (QMap<uint32_t, double>{{Maths, 3.0}}));
    EXPECT_THROW(Liens->Creer(Autre, 9999, lien), EExceptionArticleInexistant);
    EXPECT_THROW(Liens->Supprimer(9999), EExceptionArticleInexistant);

    // The array under OOT_AnnulerSiErreur is all or nothing.
    uint32_t autreSim = 0;
    Simulations->Creer(0, u"AUTRE"_s, autreSim);
    const uint32_t simulations[] = {autreSim, 9999};
    EXPECT_ANY_THROW(Liens->ModifierTableau(simulations, {}, plus, OOT_AnnulerSiErreur));
    EXPECT_TRUE(Base->XiRelationClasseSimulation->ClassesDeSimulation(autreSim).isEmpty());
    Liens->ModifierTableau(simulations, {}, plus, OOT_ContinuerSiErreur);
    EXPECT_EQ(Base->XiRelationClasseSimulation->ClassesDeSimulation(autreSim).size(), 2);
}
