/*
 * Follows a general coefficient through creation, change of value, change of the whole row and
 * deletion. Calls go through the coefficient service, and the stored row is read back from the
 * base to see which period and value were kept.
 */
#include "services/notation/EssaiCoefficients.h"

#include "services/socle/RefusServices.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <limits>

// A predefined period is filed under the first trimester, a user period keeps its own; a
// coefficient that is no finite number is refused.
TEST_F(TEssaiCoefficients, CreationEtValeur) {
    const uint32_t s2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondSemestre);
    struct Cas {
        const char *nom;
        uint32_t periode, attendue;
    };
    const Cas cas[] = {{"second semestre", s2, T1},
                       {"période de l'utilisateur", Periode1, Periode1}};
    for (const Cas &c : cas) {
        uint32_t n = 0;
        Coefficients->Creer(Maths, 0, 0, Classe, 2.0, c.periode, n);
        EXPECT_EQ(Base->XiCoefficientGeneral->GetExistant(n).NumeroPeriodeNotation, c.attendue)
            << c.nom;
    }
    const double refuses[] = {std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    uint32_t n = 0;
    // A negative value is accepted, so the refusals below concern only values that are not finite.
    // This row also serves as the witness: it must still hold -1.0 after both failed changes.
    Coefficients->Creer(Francais, 0, 0, Classe, -1.0, T1, n);
    for (const double v : refuses) {
        uint32_t autre = 0;
        EXPECT_THROW(Coefficients->Creer(Francais, 0, 0, Autre, v, T1, autre),
                     EErreurInvalidCoefficientGeneral);
        EXPECT_THROW(Coefficients->ModifierValeurCoefficient(n, v),
                     EErreurInvalidCoefficientGeneral);
    }
    EXPECT_EQ(Base->XiCoefficientGeneral->GetExistant(n).Coefficient, -1.0);
    Coefficients->ModifierValeurCoefficient(n, 0.0);
    EXPECT_EQ(Base->XiCoefficientGeneral->GetExistant(n).Coefficient, 0.0);

    TypeCoefficientGeneral r = Base->XiCoefficientGeneral->GetExistant(n);
    // Cleared on purpose: Modifier must fill the number into the caller's record, which the check
    // on r.Ident could not show if it were already set.
    r.Ident = 0;
    r.Coefficient = 4.0;
    Coefficients->Modifier(n, r);
    EXPECT_EQ(Base->XiCoefficientGeneral->GetExistant(n).Coefficient, 4.0);
    EXPECT_NE(r.Ident, 0u);
    Coefficients->Supprimer(n);
    EXPECT_THROW(Coefficients->Supprimer(n), EExceptionArticleInexistant);
}
