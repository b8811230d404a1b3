/*
 * Pins the conversions between product codes and their texts, prefixes and flag names, along with
 * the test for a foreign country.
 */
#include "core/systeme/ProduitOrlek.h"

#include <gtest/gtest.h>

TEST(ProduitOrlek, TextesEtPrefixes) {
    EXPECT_EQ(TexteVersProduitMessage(QStringLiteral("TAV")), PKV_TAV);
    // Matching is case-sensitive, and unknown or empty text falls back to PKV_NONASSIGNE.
    EXPECT_EQ(TexteVersProduitMessage(QStringLiteral("tav")), PKV_NONASSIGNE);
    EXPECT_EQ(TexteVersProduitMessage(QStringLiteral("OUTIL")), PKV_NONASSIGNE);
    EXPECT_EQ(TexteVersProduitMessage(QString()), PKV_NONASSIGNE);
    EXPECT_EQ(TexteVersProduitMessage(QStringLiteral("CONSOLEHEBDVN")), PKV_CONSOLEHEBDVN);
    EXPECT_TRUE(PrefixeProduit(PKV_OUTIL).isEmpty());
    EXPECT_EQ(PrefixeProduit(PKV_DIZUDO), QStringLiteral("VUZ_"));
    EXPECT_EQ(ProduitVersTexte(PKV_QA), QStringLiteral("QUORVA"));
    EXPECT_EQ(ProduitVersTexte(PKV_OUTIL), QStringLiteral("OUTIL"));
    // PKV_OUTIL has a text in ProduitVersTexte but none as a message product, which is why "OUTIL"
    // is not read back above.
    EXPECT_TRUE(ProduitMessageVersTexte(PKV_OUTIL).isEmpty());
    EXPECT_EQ(int(PKV_CONSOLEHEBQA), 9);
    EXPECT_EQ(GenreApplicationVersTexte(GAI_ServeurHttp), QStringLiteral("RARUVAZE"));
    EXPECT_EQ(NomImageDrapeau(ITALIE), QStringLiteral("flagIT"));
    EXPECT_FALSE(EstPaysEtranger(FRANCE));
    EXPECT_TRUE(EstPaysEtranger(USA));
}
