/*
 * Covers copying, renaming and deleting simulations, with the class links and coefficients that
 * hang on them. Each test first builds a simulation through the link and coefficient services,
 * acts on it through the simulation service, then reads the three tables back.
 */
#include "services/notation/EssaiCoefficients.h"

#include "school/familles/RelationClassePP.h"

#include "data/tables/coeur/ExceptionsXi.h"

// A copy for a teacher keeps the classes he is main teacher of, for nobody all of them; a
// copied coefficient lands on the zero one its class link made.
TEST_F(TEssaiCoefficients, Duplication) {
    const uint32_t classes[] = {Classe, Autre};
    Liens->Modifier(Sim, {}, classes);
    Coefficients->ModifierValeurCoefficient(
        Base->XiCoefficientGeneral->NumeroCoefficientGeneral(Maths, Sim, 0, 0, T1), 2.5);
    uint32_t francais = 0;
    // French is taught without marks, so no link creates its coefficient and it is added by hand.
    // The copy thus has to handle both kinds: maths, which meets the zero made by its link, and
    // French, which meets nothing.
    Coefficients->Creer(Francais, Sim, 0, 0, 1.5, T1, francais);
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, Autre, Prof});

    struct Cas {
        const char *nom;
        uint32_t professeur;
        TCardinalDynArray classes;
    };
    const Cas cas[] = {{"personne", 0, {Classe, Autre}}, {"professeur principal", Prof, {Autre}}};
    for (const Cas &c : cas) {
        uint32_t copie = 0;
        Simulations->Dupliquer(Sim, c.professeur, QString::fromUtf8(c.nom), copie);
        ASSERT_NE(copie, 0u);
        TCardinalDynArray liees = Base->XiRelationClasseSimulation->ClassesDeSimulation(copie);
        // Both lists are sorted because only the set of linked classes matters, not the order of
        // the links.
        std::sort(liees.begin(), liees.end());
        TCardinalDynArray attendues = c.classes;
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(liees, attendues) << c.nom;
        // The coefficients are copied in full in both cases, even when the teacher's copy keeps
        // only one of the two classes.
        EXPECT_EQ(CoefficientsDe(copie), (QMap<uint32_t, double>{{Maths, 2.5}, {Francais, 1.5}}))
            << c.nom;
        EXPECT_EQ(Base->XiSimulation->GetExistant(copie).NumeroProfesseur, c.professeur) << c.nom;
    }
    uint32_t copie = 0;
    EXPECT_THROW(Simulations->Dupliquer(Sim, 9999, u"X"_s, copie), EExceptionArticleInexistant);
    EXPECT_EQ(copie, 0u);
}

// Deletion takes the coefficients and the class links with the simulation.
TEST_F(TEssaiCoefficients, Suppression) {
    uint32_t lien = 0;
    Liens->Creer(Autre, Sim, lien);
    ASSERT_FALSE(CoefficientsDe(Sim).isEmpty());
    Simulations->ModifierLibelle(Sim, u"RENOMMEE"_s);
    EXPECT_EQ(Base->XiSimulation->GetExistant(Sim).Libelle, u"RENOMMEE"_s);
    const uint32_t tableau[] = {Sim, 9999};
    // The result is an error because of 9999, yet Sim is deleted all the same: under this option
    // one failure does not hold back the other elements.
    const TPtr<IResultat> r = Simulations->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Base->XiSimulation->Existe(Sim));
    EXPECT_TRUE(CoefficientsDe(Sim).isEmpty());
    EXPECT_FALSE(Base->XiRelationClasseSimulation->Existe(lien));
    EXPECT_THROW(Simulations->ModifierLibelle(9999, u"X"_s), EExceptionArticleInexistant);
    uint32_t n = 0;
    EXPECT_THROW(Simulations->Creer(9999, u"X"_s, n), EExceptionArticleInexistant);
}
