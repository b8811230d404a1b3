/*
 * Checks the table of alternances: its keys, its predefined rows, its restricted rows and the
 * defaults of a new row. A base comes with an empty and a weekly alternance, whose numbers are
 * held in cells indexed by origin, apart from the rows themselves. Those cells can be set on their
 * own, and the answers about predefined and restricted rows depend on them, so a cell and its row
 * have to be kept in step.
 */
#include "school/cours/Alternance.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/notation/Evolution.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/types/GenrePeriode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds a row in memory only; the leading 0 is its Ident and the frequency is fixed to H. Nothing
// is stored until the result goes through Creer.
TypeAlternance Alternance(TypeOrigineCreationAlternance AOrigine, const QString &ACode,
                          uint32_t ANumerateur = 0, uint64_t ADomaine = 0) {
    return TypeAlternance{
        0, AOrigine, ACode, ANumerateur, {TypeFrequencePlace::H}, TypeDomaine(ADomaine)};
}

// Members are initialised in declaration order: Base must come before A, and A before the two
// numbers read through it.
struct TAlternancesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAlternance &A = *Base->XiAlternance;
    const uint32_t Vide = A.NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t Hebdo = A.NumeroAlternancePredefinie(OCA_Pre_H);
};
} // namespace

TEST_F(TAlternancesEssai, ClesEtOrigines) {
    const uint32_t q1 = A.Creer(Alternance(OCA_Utilisateur, u"Q1"_s, 2, 0b0110));
    // Numerator and domain may repeat, the code may not.
    const uint32_t q2 = A.Creer(Alternance(OCA_Utilisateur, u"Q2"_s, 2, 0b0110));
    EXPECT_THROW(A.Creer(Alternance(OCA_Utilisateur, u"Q1"_s, 3)), EExceptionCreationImpossible);
    // Origins 1 to 13 hold one row each; the weekly examples any number.
    EXPECT_THROW(A.Creer(Alternance(OCA_Vide, u"V2"_s)), EExceptionCreationImpossible);
    EXPECT_THROW(A.Creer(Alternance(OCA_Pre_H, u"H2"_s)), EExceptionCreationImpossible);
    const uint32_t ex1 = A.Creer(Alternance(OCA_Expl_Hebdo, u"E1"_s));
    const uint32_t ex2 = A.Creer(Alternance(OCA_Expl_Hebdo, u"E2"_s));
    EXPECT_NE(ex2, 0u);

    // dOrigine is the expected answer for an origin limited to one row, premier the first row
    // found for it. They differ for OCA_Expl_Hebdo, where two rows exist: the single lookup gives
    // 0 and the other gives ex1.
    const struct {
        TypeOrigineCreationAlternance origine;
        uint32_t dOrigine, premier;
    } cas[] = {
        {OCA_Utilisateur, 0, 0}, // user rows are not in the origin index
        {OCA_Vide, Vide, Vide},   {OCA_Pre_H, Hebdo, Hebdo}, {OCA_Pre_Q, 0, 0},
        {OCA_Expl_Hebdo, 0, ex1}, // not a single row: only the first answers
    };
    for (const auto &c : cas) {
        EXPECT_EQ(A.NumeroDOrigine(c.origine), c.dOrigine) << int(c.origine);
        EXPECT_EQ(A.NumeroPremierDOrigine(c.origine), c.premier) << int(c.origine);
        // Starting at 99 shows that the output is written even when nothing is found.
        uint32_t n = 99;
        EXPECT_EQ(A.TrouverParOrigine(c.origine, n), c.premier != 0) << int(c.origine);
        EXPECT_EQ(n, c.premier) << int(c.origine);
    }

    uint32_t n = 99;
    EXPECT_TRUE(A.TrouverParCode(u"Q2"_s, n));
    EXPECT_EQ(n, q2);
    EXPECT_FALSE(A.TrouverParCode(u"Z"_s, n));
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(A.NumeroDeCode(u"Q1"_s), q1);
    EXPECT_EQ(A.CodeDeNumero(q1), u"Q1"_s);
    EXPECT_EQ(A.CodeDeNumero(99), QString());
    EXPECT_EQ(A.NumerateurEnTexte(q1), u"2"_s);
    EXPECT_EQ(A.NumerateurEnTexte(99), QString());
    EXPECT_EQ(A.LibelleAlternance(), QString());
}

TEST_F(TAlternancesEssai, Predefinies) {
    const uint32_t u = A.Creer(Alternance(OCA_Utilisateur, u"U"_s, 1));
    EXPECT_TRUE(A.EstAlternancePredefinie(Vide));
    EXPECT_FALSE(A.EstSupprimable(Vide));
    EXPECT_FALSE(A.EstModifiable(Hebdo));
    EXPECT_FALSE(A.EstAlternancePredefinie(u));
    EXPECT_TRUE(A.EstSupprimable(u));
    EXPECT_TRUE(A.EstModifiable(u));
    // Number 0 means no row, so it must not match a cell that is itself 0, such as that of
    // OCA_Pre_Q here.
    EXPECT_FALSE(A.EstAlternancePredefinie(0));
    EXPECT_EQ(A.NumeroAlternancePredefinie(OCA_Pre_Q), 0u);
    // A reserved number naming no live row does not make a row predefined.
    A.SetNumeroAlternancePredefinie(OCA_Pre_Q, 99);
    EXPECT_FALSE(A.EstAlternancePredefinie(99));
    // Deleting a predefined row frees its number for the next creation: the cell lets go.
    A.SetNumeroAlternancePredefinie(OCA_Pre_Q, u);
    A.Supprimer(TCardinalDynArray{u});
    EXPECT_EQ(A.NumeroAlternancePredefinie(OCA_Pre_Q), 0u);
    const uint32_t reutilise = A.Creer(Alternance(OCA_Utilisateur, u"R"_s, 1));
    EXPECT_EQ(reutilise, u);
    EXPECT_TRUE(A.EstSupprimable(reutilise));
}

TEST_F(TAlternancesEssai, Restreintes) {
    // Numerator 0 makes this row restricted, while the row with numerator 2 is not. The empty
    // alternance is let off only because its number is recorded in its cell.
    const uint32_t zero = A.Creer(Alternance(OCA_Utilisateur, u"T1"_s, 0, 0b1110));
    const uint32_t deux = A.Creer(Alternance(OCA_Utilisateur, u"Q"_s, 2));
    const struct {
        uint32_t numero;
        bool restreinte;
    } cas[] = {{zero, true}, {deux, false}, {Vide, false}, {Hebdo, false}, {99, false}};
    for (const auto &c : cas)
        EXPECT_EQ(A.EstAlternanceRestreinte(c.numero), c.restreinte) << c.numero;
    // Without a recorded empty alternance, the row of numerator 0 is a restricted one.
    A.SetNumeroAlternancePredefinie(OCA_Vide, 0);
    EXPECT_TRUE(A.EstAlternanceRestreinte(Vide));
}

TEST(Alternance, ParDefaut) {
    TXiAlternance t;
    // Each field starts away from its default, so a field that ValeursParDefautDe forgot to reset
    // would show up.
    TypeAlternance r = Alternance(OCA_Pre_Q, u"x"_s, 4, 7);
    r.ChoixFrequence = {TypeFrequencePlace::QZ1};
    t.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCA_Utilisateur);
    EXPECT_EQ(r.Code, QString());
    EXPECT_EQ(r.Numerateur, 0u);
    EXPECT_EQ(r.ChoixFrequence, TypeChoixFrequencePlace({TypeFrequencePlace::H}));
    EXPECT_TRUE(r.DomaineAlternance.EstVide());
}
