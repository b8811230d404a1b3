/*
 * Checks that a week preselection is unique by its label and not by its weeks: two labels may
 * share weeks 2 to 10, but a second "Automne" is refused even with a different domain.
 */
#include "school/horaires/PreselectionSemaine.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PreselectionSemaine, NomUniqueSemainesLibres) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPreselectionSemaine &P = *Base->XiPreselectionSemaine;
    TypeDomaine semaines;
    semaines.AjouterIntervalle(2, 10);
    P.Creer(TypePreselectionSemaine{0, u"Trimestre 1"_s, semaines});
    P.Creer(TypePreselectionSemaine{0, u"Automne"_s, semaines});
    EXPECT_EQ(P.NombreArticles(), 2);
    EXPECT_THROW(P.Creer(TypePreselectionSemaine{0, u"Automne"_s, TypeDomaine()}),
                 EExceptionCreationImpossible);
}
