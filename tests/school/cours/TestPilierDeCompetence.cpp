/*
 * Checks the competence pillars: first the conversions between an origin and its two kinds of
 * code, then the table's keys and searches. The conversions are free functions and need no table.
 * The fixture gives each test a fresh, empty table that stands without a school base. Code, rank
 * and predefined origin are each unique, while the user and ANCIEN origins may repeat, which
 * decides what a search by origin can answer.
 */
#include "school/cours/PilierDeCompetence.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OrigineCreationPilier, Codes) {
    // Matching is exact: lower case or a trailing space turns D1-LF into an ordinary user code.
    // D1.1 is a domain code, which this conversion does not recognise.
    const struct {
        const char16_t *code;
        TypeOrigineCreationPilier origine;
    } cas[] = {
        {u"D1-LF", OCPIL_LF},           {u"d1-lf", OCPIL_Utilisateur}, {u"INFCOM", OCPIL_INFCOM},
        {u"USIN", OCPIL_USIN},          {u"", OCPIL_ANCIEN},           {u"D1.1", OCPIL_Utilisateur},
        {u"D1-LF ", OCPIL_Utilisateur},
    };
    for (const auto &c : cas)
        EXPECT_EQ(OrigineCreationPilierDeCode(QString::fromUtf16(c.code)), c.origine)
            << QString::fromUtf16(c.code).toStdString();
    EXPECT_EQ(CodeDeOrigineCreationPilier(OCPIL_MATHINFO), u"D1-LMATHINFO"_s);
    // An origin without a code gives an empty string, and so does the cast value 35.
    for (const auto o : {OCPIL_Utilisateur, OCPIL_ANCIEN, TypeOrigineCreationPilier(35)})
        EXPECT_EQ(CodeDeOrigineCreationPilier(o), QString()) << int(o);

    EXPECT_EQ(CodeDomaineDeOrigineCreationPilier(OCPIL_LVE), u"D1.2"_s);
    EXPECT_EQ(CodeDomaineDeOrigineCreationPilier(OCPIL_HUMAIN), u"D5"_s);
    // INFCOM has a creation code but no domain code, so the two conversions do not cover the same
    // origins.
    EXPECT_EQ(CodeDomaineDeOrigineCreationPilier(OCPIL_INFCOM), QString());
    EXPECT_EQ(OrigineCreationPilierDeCodeDomaine(u"D1.4"_s), OCPIL_ARTS);
    EXPECT_EQ(OrigineCreationPilierDeCodeDomaine(u"D3"_s), OCPIL_CITOY);
    // An unknown domain code falls back to the user origin instead of failing.
    EXPECT_EQ(OrigineCreationPilierDeCodeDomaine(u"D6"_s), OCPIL_Utilisateur);
    EXPECT_EQ(OrigineCreationPilierDeCodeDomaine(QString()), OCPIL_Utilisateur);
}

namespace {
struct TPiliersEssai : ::testing::Test {
    TXiPilierDeCompetence P;
    uint32_t Creer(TypeOrigineCreationPilier AOrigine, const QString &ACode, int32_t AOrdre,
                   TypeGenrePilierDeCompetence AGenre = TGPC_Standard,
                   const QString &ALibelle = QString()) {
        // The record takes the label before the rank and the kind; the helper puts it last so that
        // most calls can omit it.
        return P.Creer(TypePilierDeCompetence{0, AOrigine, ACode, ALibelle, AOrdre, AGenre});
    }
};
} // namespace

TEST_F(TPiliersEssai, ClesEtOrigines) {
    const uint32_t lf = Creer(OCPIL_LF, u"D1-LF"_s, 2, TGPC_Standard, u"Français"_s);
    const uint32_t infcom = Creer(OCPIL_INFCOM, u"INFCOM"_s, 5, TGPC_CompetenceNumerique);
    // Two rows may share the ANCIEN origin, as long as their codes and ranks differ.
    const uint32_t ancien1 = Creer(OCPIL_ANCIEN, u"P1"_s, 7);
    const uint32_t ancien2 = Creer(OCPIL_ANCIEN, u"P2"_s, 8);
    const uint32_t u = Creer(OCPIL_Utilisateur, u"Él"_s, 9);
    // A code, a rank or a predefined origin held twice is refused.
    EXPECT_THROW(Creer(OCPIL_Utilisateur, u"D1-LF"_s, 20), EExceptionCreationImpossible);
    // Each attempt repeats a single key so that the cause of the refusal is certain: here rank 2
    // under the new code X, then origin LF with a new code and rank.
    EXPECT_THROW(Creer(OCPIL_Utilisateur, u"X"_s, 2), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(OCPIL_LF, u"Y"_s, 21), EExceptionCreationImpossible);

    EXPECT_EQ(P.NumeroDeOrigineCreation(OCPIL_LF), lf);
    // ANCIEN is held by two rows, so a search by origin answers 0 instead of choosing one. The
    // user origin also answers 0, though a single row holds it here.
    EXPECT_EQ(P.NumeroDeOrigineCreation(OCPIL_ANCIEN), 0u);
    EXPECT_EQ(P.NumeroDeOrigineCreation(OCPIL_Utilisateur), 0u);
    EXPECT_EQ(P.NumeroPilierINFCOM(), infcom);
    EXPECT_TRUE(P.EstPilierINFCOM(infcom));
    EXPECT_FALSE(P.EstPilierINFCOM(lf));
    EXPECT_EQ(P.NumeroDeOrdre(7), ancien1);
    EXPECT_EQ(P.NumeroDeOrdre(3), 0u);
    // The text differs from the stored code by both case and accent, and only the search with true
    // looks past them.
    EXPECT_EQ(P.TrouverNumero(u"el"_s, false), 0u);
    EXPECT_EQ(P.TrouverNumero(u"el"_s, true), u);
    EXPECT_EQ(P.CodeDomaineSocle(lf), u"D1.1"_s);
    EXPECT_EQ(P.CodeDomaineSocle(99), QString());
    EXPECT_EQ(P.PiliersDeLibelle(u"Français"_s), TableauCardinal({lf}));

    // With true only the user origin counts; with false ANCIEN counts as well. A missing pillar is
    // never a user's.
    EXPECT_TRUE(P.EstPilierUtilisateur(u, true));
    EXPECT_TRUE(P.EstPilierUtilisateur(ancien2, false));
    EXPECT_FALSE(P.EstPilierUtilisateur(ancien2, true));
    EXPECT_FALSE(P.EstPilierUtilisateur(lf, false));
    EXPECT_FALSE(P.EstPilierUtilisateur(99, false));
    EXPECT_EQ(P.PiliersUtilisateur(false), TypeListeCardinal({ancien1, ancien2, u}));
    EXPECT_EQ(P.PiliersUtilisateur(true), TypeListeCardinal({u}));
}

TEST_F(TPiliersEssai, GenresEtOrdres) {
    EXPECT_EQ(P.OrdreMaximal(), 0);
    // Created in the order b, a, c with ranks 4, 1 and -3, so creation order cannot pass for rank
    // order.
    const uint32_t b = Creer(OCPIL_Utilisateur, u"B"_s, 4, TGPC_LVE);
    const uint32_t a = Creer(OCPIL_Utilisateur, u"A"_s, 1, TGPC_LVE);
    const uint32_t c = Creer(OCPIL_Utilisateur, u"C"_s, -3);
    EXPECT_EQ(P.PiliersLVE(), TypeListeCardinal({a, b}));
    EXPECT_EQ(P.PiliersDeGenre(TGPC_CompetenceNumerique), TypeListeCardinal());
    EXPECT_TRUE(P.EstPilierLVE(a));
    EXPECT_FALSE(P.EstPilierLVE(c));
    EXPECT_FALSE(P.EstPilierLVE(99));
    // Negative ranks are valid and sort first: -3, 1, 4.
    EXPECT_EQ(P.NumerosParOrdre(), TableauCardinal({c, a, b}));
    EXPECT_EQ(P.OrdreMaximal(), 4);
    EXPECT_EQ(P.GetOrdre(c), -3);
    EXPECT_EQ(P.GetGenre(a), TGPC_LVE);
    // 0 is also the answer for a missing pillar, so it does not prove that a row exists.
    EXPECT_EQ(P.GetOrdre(99), 0);
    EXPECT_EQ(P.GetGenre(0), TGPC_Standard);
    EXPECT_EQ(P.OrigineCreation(99), OCPIL_Utilisateur);
}
