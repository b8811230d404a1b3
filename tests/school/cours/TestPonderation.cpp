/*
 * Checks the course weightings, stored as a numerator and a denominator and read as a coefficient.
 * The first tests use a table on its own; the last needs a school base for its reserved and
 * protected rows. The pair identifies a row, while the STS-WEB questions compare coefficients, so
 * 33/30 can count as 11/10. The search for 1.1 depends on row order and on which row came from the
 * national file.
 */
#include "school/cours/Ponderation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TPonderationsEssai : ::testing::Test {
    TXiPonderation P;
    uint32_t Creer(double ANumerateur, double ADenominateur, bool ASTSWEB = false) {
        return P.Creer(TypePonderation{0, ANumerateur, ADenominateur, ASTSWEB});
    }
};
} // namespace

TEST_F(TPonderationsEssai, Coefficients) {
    const uint32_t troisDemis = Creer(3, 2), unSurZero = Creer(1, 0), deux = Creer(2, 1);
    const uint32_t quart = Creer(0.25, 1);
    // The STS-WEB flag is not part of the key: 3/2 is refused even with another flag.
    EXPECT_THROW(Creer(3, 2, true), EExceptionCreationImpossible);
    // The same coefficient by another pair is another row.
    const uint32_t sixQuarts = Creer(6, 4);
    EXPECT_EQ(P.NumeroDePonderation(3, 2), troisDemis);
    EXPECT_EQ(P.NumeroDePonderation(6, 4), sixQuarts);
    EXPECT_EQ(P.NumeroDePonderation(3, 1), 0u);

    // A denominator of 0 gives a coefficient of 0 instead of a division. A missing weighting
    // counts as 1, so the value 10 passes through unchanged.
    const struct {
        uint32_t numero;
        double coefficient, applique;
        const char16_t *texte;
    } cas[] = {
        {troisDemis, 1.5, 15, u"3/2"},
        {unSurZero, 0.0, 0, u"1/0"},
        {deux, 2.0, 20, u"2/1"},       // "/1" kept
        {quart, 0.25, 2.5, u"0,25/1"}, // the user's decimal separator
        {99, 1.0, 10, u""},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(P.GetCoefficient(c.numero), c.coefficient) << c.numero;
        EXPECT_EQ(P.AppliquerCoefficient(10, c.numero), c.applique) << c.numero;
        EXPECT_EQ(P.ChaineCoefficient(c.numero), QString::fromUtf16(c.texte)) << c.numero;
    }
}

TEST_F(TPonderationsEssai, STSWEB) {
    const uint32_t sts = Creer(11, 10, true); // 1.1 from the national file
    const uint32_t meme = Creer(33, 30);      // the same coefficient, by another road
    const uint32_t autre = Creer(5, 4);
    const uint32_t nulle = Creer(0, 3);
    // 5/4 is 1.25, which no STS-WEB row holds, so only its reserved status can make it exportable.
    P.SetNumeroPonderationReservee(autre);
    EXPECT_TRUE(P.ExisteCoefficientSTSWEB(1.1));
    // Coefficients are compared with a tolerance, since 11/10 and 33/30 are quotients of doubles:
    // a gap of 1E-13 still counts as equal.
    EXPECT_TRUE(P.ExisteCoefficientSTSWEB(1.1 + 1E-13));
    EXPECT_FALSE(P.ExisteCoefficientSTSWEB(1.25));

    const struct {
        uint32_t numero;
        bool avecReservee, exportable, estNulle;
    } cas[] = {
        {sts, false, true, false},
        {meme, false, true, false}, // its coefficient is an STS-WEB one
        {autre, false, false, false},
        {autre, true, true, false}, // the reserved row, when asked
        {nulle, true, false, true},
        {99, true, false, false},
    };
    for (const auto &c : cas) {
        // Starts as the opposite of the expected answer, so the check fails if the call does not
        // write its output.
        bool estNulle = !c.estNulle;
        EXPECT_EQ(P.EstPonderationExportableSTSWEB(c.numero, c.avecReservee, estNulle),
                  c.exportable)
            << c.numero << " " << c.avecReservee;
        EXPECT_EQ(estNulle, c.estNulle) << c.numero;
    }
}

TEST_F(TPonderationsEssai, UnVirgule1) {
    EXPECT_EQ(P.NumeroPonderationUnVirgule1(), 0u);
    // A row with another coefficient, which the search has to pass over.
    Creer(1, 1);
    const uint32_t a = Creer(11, 10);
    EXPECT_EQ(P.NumeroPonderationUnVirgule1(), a);
    const uint32_t b = Creer(22, 20);
    // The last such row, until one from the national file stops the walk.
    EXPECT_EQ(P.NumeroPonderationUnVirgule1(), b);
    // Deleting a frees its number for the next row, which is how the national row gets ahead of b.
    P.Supprimer(TCardinalDynArray{a});
    const uint32_t sts = Creer(110, 100, true); // takes a's number, before b
    EXPECT_EQ(sts, a);
    // 55/50 is 1.1 too and would be the last match; finding sts instead shows that the walk ended
    // at the national row.
    Creer(55, 50);
    EXPECT_EQ(P.NumeroPonderationUnVirgule1(), sts);
}

TEST(Ponderation, ReserveeEtProtegees) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiPonderation &P = *base->XiPonderation;
    const uint32_t unite = P.NumeroPonderationReservee();
    // The base already holds its reserved weighting as 60/60, and that row can be neither changed
    // nor deleted.
    EXPECT_EQ(P.NumeroDePonderation(60, 60), unite);
    EXPECT_FALSE(P.EstModifiable(unite));
    EXPECT_FALSE(P.EstSupprimable(unite));
    // A protected weighting may change, not go.
    EXPECT_TRUE(P.EstModifiable(base->PonderationParDefaut));
    EXPECT_FALSE(P.EstSupprimable(base->PonderationParDefaut));
    const uint32_t p = P.Creer(TypePonderation{0, 3, 2, false});
    // Protection is part of what gets undone: p is protected inside the block and can be deleted
    // again after it.
    FaireEtAnnuler(*base, [&] {
        P.AjouterPonderationProtegee(p);
        EXPECT_TRUE(P.EstPonderationProtegee(p));
    });
    EXPECT_FALSE(P.EstPonderationProtegee(p));
    EXPECT_TRUE(P.EstSupprimable(p));
}
