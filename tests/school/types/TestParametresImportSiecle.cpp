/*
 * These tests check which import options may be chosen and which of the chosen ones take effect.
 * Options depend on one another, and some on the number of pupils, so being in the set is not
 * enough: the queries look at the prerequisites each time.
 */
#include "school/types/ParametresImportSiecle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeParametresImportSiecle Avec(std::initializer_list<TypeDonneeImportSiecle> ADonnees) {
    TypeParametresImportSiecle p;
    p.Initialiser(TypeDonneesImportSiecle(ADonnees), 0);
    return p;
}
} // namespace

TEST(ParametresImportSiecle, Possibles) {
    // The phone option needs both pupils and their contact details, and its Vide variant needs the
    // phone option as well. Importing groups needs either new pupils or an update with at least
    // one existing pupil.
    const struct {
        TypeParametresImportSiecle p;
        TypeDonneeImportSiecle donnee;
        int32_t eleves;
        bool possible;
    } cas[] = {
        {Avec({DIS_MAJEleves}), DIS_MAJTelephonesEleves, 10, false},
        {Avec({DIS_MAJEleves, DIS_MAJCoordonneesEleves}), DIS_MAJTelephonesEleves, 10, true},
        {Avec({DIS_MAJEleves, DIS_MAJCoordonneesEleves}), DIS_MAJTelephonesElevesVide, 10, false},
        {Avec({DIS_MAJEleves, DIS_MAJCoordonneesEleves, DIS_MAJTelephonesEleves}),
         DIS_MAJTelephonesElevesVide, 10, true},
        {Avec({DIS_MAJEleves, DIS_MAJCoordonneesEleves}), DIS_MAJAutorisationSMSEleves, 10, false},
        {Avec({}), DIS_MAJEleves, 0, false},
        {Avec({}), DIS_MAJEleves, 1, true},
        {Avec({}), DIS_ImporterGroupesEleves, 0, false},
        {Avec({DIS_ImportNouveauxEleves}), DIS_ImporterGroupesEleves, 0, true},
        {Avec({DIS_MAJEleves}), DIS_ImporterGroupesEleves, 0, false},
        {Avec({DIS_MAJEleves}), DIS_ImporterGroupesEleves, 3, true},
        {Avec({}), DIS_MAJMefClasses, 0, true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(c.p.GetDonneePossible(c.donnee, c.eleves), c.possible) << int(c.donnee);
}

TEST(ParametresImportSiecle, AMettreAJour) {
    TypeParametresImportSiecle p = Avec({DIS_MAJEleves, DIS_MAJClasseEleves});
    // The class option is chosen but has no effect until active schooling is chosen too; removing
    // DIS_MAJEleves later disables it again.
    EXPECT_FALSE(p.GetDonneeAMettreAJour(DIS_MAJClasseEleves));
    p.AjouterEnleverDonnee(DIS_MAJScolariteActiveEleves, true);
    EXPECT_TRUE(p.GetDonneeAMettreAJour(DIS_MAJClasseEleves));
    p.AjouterEnleverDonnee(DIS_MAJEleves, false);
    EXPECT_FALSE(p.GetDonneeAMettreAJour(DIS_MAJClasseEleves));

    TypeParametresImportSiecle t =
        Avec({DIS_MAJEleves, DIS_MAJCoordonneesEleves, DIS_MAJTelephonesEleves});
    EXPECT_FALSE(t.GetDonneePourValeurAMettreAJour(DIS_MAJTelephonesEleves, u""_s));
    // A value of blanks alone counts as empty, and an empty value is written only once the Vide
    // option is chosen.
    EXPECT_FALSE(t.GetDonneePourValeurAMettreAJour(DIS_MAJTelephonesEleves, u"  \t"_s));
    EXPECT_TRUE(t.GetDonneePourValeurAMettreAJour(DIS_MAJTelephonesEleves, u"0102"_s));
    t.AjouterEnleverDonnee(DIS_MAJTelephonesElevesVide, true);
    EXPECT_TRUE(t.GetDonneePourValeurAMettreAJour(DIS_MAJTelephonesEleves, u""_s));
    EXPECT_TRUE(t.GetDonneePourValeurAMettreAJour(DIS_MAJTelephonesElevesVide, u""_s));
    EXPECT_FALSE(t.GetDonneeAMettreAJour(DIS_MAJTelephonesElevesVide));

    // These two options alone bring nothing to import or update.
    EXPECT_FALSE(Avec({DIS_MAJEleves, DIS_IgnorerElevesSortis}).DesDonneesAImporterOuMettreAJour());
    EXPECT_TRUE(Avec({DIS_MAJMefClasses}).DesDonneesAImporterOuMettreAJour());
}
