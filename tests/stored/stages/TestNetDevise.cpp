/*
 * Covers the stored currencies: the bytes of a record, a round trip, the five default rows and the
 * version from which the table exists. The defaults are made by treating the initial rows, which
 * the tests either start themselves or leave to the reading of a file. Results are compared as
 * sorted lists of codes, so the order of creation does not count.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetDevise.h"

#include "school/stages/Devise.h"

#include <gtest/gtest.h>

namespace {

// The numeric code and the symbol are the same for all rows made here; the tests tell them apart
// by code and label.
uint32_t CreerDevise(TBaseEcoleEssai &ABase, const QString &ACode, const QString &ALibelle) {
    return ABase.XiDevise->Creer(
        TypeDevise{0, ACode, ALibelle, QStringLiteral("999"), QStringLiteral("1F600")});
}

// Duplicates are kept in the list, so a second EUR beside the user's own would make the comparison
// fail.
QStringList Codes(const TBasesEcole &AB) {
    QStringList r;
    for (const uint32_t n : AB.Base->XiDevise->TousLesNumeros())
        r.append(AB.Base->XiDevise->GetArticleExistant(n)->Code);
    r.sort();
    return r;
}

// Must stay in alphabetical order, since it is compared with the sorted result of Codes.
const QStringList CinqCodes{QStringLiteral("CAD"), QStringLiteral("CHF"), QStringLiteral("EUR"),
                            QStringLiteral("GBP"), QStringLiteral("USD")};

} // namespace

// The record's bytes: the identifier, then the four strings in the field order.
TEST(NetDevise, OctetsDeLEnregistrement) {
    const TypeNetDevise d{0x01020304, QStringLiteral("XAU"), QStringLiteral("Or fin é"),
                          QStringLiteral("959"), QStringLiteral("43,48,46")};
    // A string is its length in bytes on 4 bytes, then its UTF-8 text. "Or fin é" has 8 characters
    // but 9 bytes, as é takes two, hence the 9 and the total of 4 + 9 = 13. That size must be
    // given: without it the literal would end at its first zero byte.
    const QByteArray attendu = OctetsU32(0x01020304) + OctetsChaine(QStringLiteral("XAU")) +
                               QByteArray("\x09\0\0\0Or fin \xC3\xA9", 13) +
                               OctetsChaine(QStringLiteral("959")) +
                               OctetsChaine(QStringLiteral("43,48,46"));
    EXPECT_EQ(OctetsEnregistrement(d).toHex().toStdString(), attendu.toHex().toStdString());
}

TEST(NetDevise, AllerRetour) {
    TBasesEcole b;
    CreerDevise(*b.Base, QStringLiteral("XAU"), QStringLiteral("Or 😀"));
    CreerDevise(*b.Base, QStringLiteral("JPY"), QStringLiteral("Yen"));
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The five currencies by code, made once; a currency of one of their codes is kept as it
// is; only checking makes nothing.
TEST(NetDevise, DevisesParDefaut) {
    {
        TBasesEcole b(false);
        b.Base->TraiterArticlesInitiaux(TXiDevise::ClassType(), true);
        EXPECT_EQ(b.Base->XiDevise->NombreArticles(), 0);
        b.Base->TraiterArticlesInitiaux(TXiDevise::ClassType(), false);
        EXPECT_EQ(Codes(b), CinqCodes);
        const TypeDevise *chf = b.Base->XiDevise->GetArticleExistant(
            b.Base->XiDevise->NumeroDeCode(QStringLiteral("CHF")));
        EXPECT_EQ(chf->Libelle, QStringLiteral("Franc Suisse"));
        EXPECT_EQ(chf->CodeNumerique, QStringLiteral("756"));
        EXPECT_EQ(chf->SymboleUnicode, QStringLiteral("43,48,46"));
        b.Base->TraiterArticlesInitiaux(TXiDevise::ClassType(), false);
        EXPECT_EQ(b.Base->XiDevise->NombreArticles(), 5);
    }
    TBasesEcole b(false);
    // Made before the defaults, with a label of its own that shows whether the row was
    // overwritten.
    const uint32_t euro = CreerDevise(*b.Base, QStringLiteral("EUR"), QStringLiteral("Mon euro"));
    b.Base->TraiterArticlesInitiaux(TXiDevise::ClassType(), false);
    EXPECT_EQ(Codes(b), CinqCodes);
    EXPECT_EQ(b.Base->XiDevise->GetArticleExistant(euro)->Libelle, QStringLiteral("Mon euro"));
}

// Stored from 27; a base read from a file of 26 has no currencies stored, yet gets the five
// once it is read.
TEST(NetDevise, AvantLaVersion27) {
    TBasesEcole b26(false, {26, 0, 0, 0});
    EXPECT_EQ(b26.Net->Table(QStringLiteral("DEVISE")), nullptr);
    // Even an empty content triggers the default rows, without any error although the table is not
    // stored.
    EXPECT_EQ(b26.Lire({}), QString());
    EXPECT_EQ(Codes(b26), CinqCodes);
    TBasesEcole b27(false, {27, 0, 0, 0});
    EXPECT_NE(b27.Net->Table(QStringLiteral("DEVISE")), nullptr);
}
