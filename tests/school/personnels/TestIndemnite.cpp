/*
 * Checks that allowances are unique by label and by national code, and can be found by either,
 * with the empty code exempt. The fixture creates its rows through one helper on a new trial base.
 */
#include "school/personnels/Indemnite.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TIndemnitesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiIndemnite &I = *Base->XiIndemnite;
    uint32_t Creer(const QString &ALibelle, const QString &ACode) {
        TypeIndemnite r{};
        r.LibelleLong = ALibelle;
        r.CodeSTS = ACode;
        return I.Creer(r);
    }
};
} // namespace

TEST_F(TIndemnitesEssai, LibellesEtCodes) {
    // Any number of allowances without a national code.
    const uint32_t sansCode1 = Creer(u"Prime de tutorat"_s, QString());
    const uint32_t sansCode2 = Creer(u"Prime de laboratoire"_s, QString());
    const uint32_t avecCode = Creer(u"Indemnité de sujétion"_s, u"ISOE"_s);
    EXPECT_NE(sansCode1, sansCode2);
    // Each key refuses on its own: here the label is new but the code is taken, and next the code
    // is new but the label is taken.
    EXPECT_THROW(Creer(u"Autre libellé"_s, u"ISOE"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(u"Prime de tutorat"_s, u"PT"_s), EExceptionCreationImpossible);

    EXPECT_EQ(I.NumeroIndemniteDeLibelle(u"Prime de laboratoire"_s), sansCode2);
    EXPECT_EQ(I.NumeroIndemniteDeLibelle(u"Inconnue"_s), 0u);
    EXPECT_EQ(I.NumeroIndemniteDeCode(u"ISOE"_s), avecCode);
    // Two rows have an empty code, yet searching for it matches neither.
    EXPECT_EQ(I.NumeroIndemniteDeCode(QString()), 0u);
    EXPECT_EQ(I.NumeroIndemniteDeCode(u"XYZ"_s), 0u);

    // A code given later joins the key.
    TypeIndemnite r = *I.Get(sansCode1);
    // Changes a copy; the key follows once Modifier writes it. "PT" is free because the refused
    // creation above left nothing behind.
    r.CodeSTS = u"PT"_s;
    I.Modifier(sansCode1, r);
    EXPECT_EQ(I.NumeroIndemniteDeCode(u"PT"_s), sansCode1);
}
