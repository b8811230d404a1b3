/*
 * Checks the text form of a set of byte values, such as "[1..3,5]". Each set is encoded, compared
 * with the expected text and decoded again, then the decoder alone is given irregular input. Its
 * boolean result and the set it leaves behind are checked separately, since a failed decoding can
 * still leave members.
 */
#include "core/texte/EncodageSetOf.h"

#include "core/texte/EnsembleDeTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEnsembleOctets Plein() {
    TEnsembleOctets e;
    e.Octets.fill(0xFF);
    return e;
}

} // namespace

TEST(EncodageSetOf, Encoder) {
    struct Cas {
        TEnsembleOctets ensemble;
        const char *texte;
    };
    // Consecutive values are joined into a range from two members on, so 0 and 1 give "0..1".
    const Cas cas[] = {
        {Ensemble({}), "[]"},       {Ensemble({1, 2, 3, 5}), "[1..3,5]"},
        {Ensemble({255}), "[255]"}, {Ensemble({0, 1, 254, 255}), "[0..1,254..255]"},
        {Plein(), "[0..255]"},
    };
    for (const Cas &c : cas) {
        QString texte;
        EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, c.ensemble));
        EXPECT_EQ(texte, QString::fromLatin1(c.texte));
        TEnsembleOctets relu;
        EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, relu));
        EXPECT_EQ(relu, c.ensemble) << c.texte;
    }
    EXPECT_TRUE(Ensemble({9}).Contient(9));
    // Member 9 is bit 1 of byte 1, as 9 = 8 * 1 + 1, hence 0x02.
    EXPECT_EQ(Ensemble({9}).Octets[1], 0x02);
}

TEST(EncodageSetOf, Decoder) {
    struct Cas {
        const char *texte;
        bool ok;
        TEnsembleOctets ensemble;
    };
    // Members read before an error stay: "[2,x,4]" fails but keeps 2. Values wrap modulo 256, so
    // 256 gives 0 and -1 gives 255, but 3000000000 does not fit a signed 32-bit integer and fails.
    // A reversed range adds nothing and is no error.
    const Cas cas[] = {
        {"[ 1, 3..5 ]", true, Ensemble({1, 3, 4, 5})},
        {"  [1 ,3]  ", true, Ensemble({1, 3})},
        {"[1 ..3]", false, Ensemble({})},
        {"[]", true, Ensemble({})},
        {"1,2", false, Ensemble({})},
        {"[5..3]", true, Ensemble({})},
        {"[2,x,4]", false, Ensemble({2})},
        {"[1..2..3]", false, Ensemble({})},
        {"[1,,2]", false, Ensemble({1})},
        {"[1,]", true, Ensemble({1})},
        {"[256,-1]", true, Ensemble({0, 255})},
        {"[254..257]", true, Ensemble({254, 255, 0, 1})},
        {"[3000000000]", false, Ensemble({})},
        {"[", false, Ensemble({})},
        // The whole set after 256 members, without walking two billion of them.
        {"[0..2000000000]", true, Plein()},
        {"[-2147483648..2147483647]", true, Plein()},
    };
    for (const Cas &c : cas) {
        // The 7 already present must disappear in every case, which shows that the decoder empties
        // the set even when it fails.
        TEnsembleOctets e = Ensemble({7});
        EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(QString::fromLatin1(c.texte), e), c.ok)
            << c.texte;
        EXPECT_EQ(e, c.ensemble) << c.texte;
    }
}
