/*
 * Checks the digests against known vectors, then shows that hashing a device covers its whole
 * content wherever its position stands, and that hexadecimal text is written and read in upper
 * case. The value expected from the streams comes from the in-memory function, so a mismatch there
 * points to how the device is read.
 */
#include "core/crypto/Hachage.h"
#include "core/crypto/Hexa.h"
#include "core/socle/Exceptions.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <gtest/gtest.h>

TEST(Hachage, VecteursConnus) {
    EXPECT_EQ(MD5EnTexte(HacherMD5(QString())), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(MD5EnTexte(HacherMD5(QStringLiteral("abc"))),
              QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(SHA256EnTexte(HacherSHA256(QStringLiteral("abc"))),
              QStringLiteral("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_EQ(SHA256EnTexte(HacherSHA256(QString())),
              QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
    // Accented text hashes its UTF-8 bytes.
    EXPECT_EQ(HacherMD5(QStringLiteral("é")), HacherMD5(QByteArray("\xC3\xA9")));

    uint8_t petit[8];
    try {
        // MD5 gives 16 bytes; an output size of 8 raises instead of truncating the digest.
        Hacher(AlgoMD5, "a", 1, petit, sizeof petit);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
    }
}

TEST(Hachage, Flux) {
    QByteArray grand(40000, 'x');
    // One different byte makes the digest depend on the order of the blocks read, which 40000
    // equal bytes would hide.
    grand[20000] = 'y';
    const TDigestSHA256 attendu = [&] {
        TDigestSHA256 r;
        Hacher(AlgoSHA256, grand.constData(), size_t(grand.size()), r.data(), 32);
        return r;
    }();

    QBuffer memoire(&grand);
    memoire.open(QIODevice::ReadOnly);
    memoire.seek(100);
    EXPECT_EQ(HacherSHA256(memoire), attendu);

    QTemporaryFile fichier;
    ASSERT_TRUE(fichier.open());
    fichier.write(grand);
    fichier.seek(1234);
    EXPECT_EQ(HacherSHA256(fichier), attendu);
    // The content was read from 0, yet the caller's position is put back, so hashing a file does
    // not disturb a reading in progress.
    EXPECT_EQ(fichier.pos(), 1234);
    EXPECT_EQ(HacherMD5(fichier), HacherMD5(grand));
}

TEST(Hexa, ConversionsMajuscules) {
    const uint8_t octets[] = {0x00, 0x0A, 0xFF, 0x5C};
    EXPECT_EQ(BinVersHexa(octets, 4), QStringLiteral("000AFF5C"));
    EXPECT_EQ(BinVersHexa(octets, 0), QString());
    uint8_t lu[4] = {};
    EXPECT_TRUE(EssayerHexaVersBin(QStringLiteral("000AFF5C"), lu, 4));
    EXPECT_EQ(std::memcmp(lu, octets, 4), 0);
    uint8_t un = 0;
    // One byte needs two digits; three are refused rather than cut to the first pair.
    EXPECT_FALSE(EssayerHexaVersBin(QStringLiteral("0A1"), &un, 1));
    EXPECT_FALSE(EssayerHexaVersBin(QStringLiteral("0a"), &un, 1));
    uint8_t deux[2] = {};
    EXPECT_FALSE(EssayerHexaVersBin(QStringLiteral("7FZZ"), deux, 2));
    EXPECT_EQ(deux[0], 0x7F); // written before the bad pair
    EXPECT_THROW(HexaVersBin(QStringLiteral("G0"), &un, 1), EConvertError);
}
