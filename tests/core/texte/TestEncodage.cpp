/*
 * Checks the encodings obtained by code page: who owns them, the bytes and preamble they produce,
 * what replaces a missing character, how a leading mark selects one, and the name each declares.
 * EncodageDePageDeCode returns a shared instance for some pages and a separate one for others.
 * LibererEncodage takes both kinds and sets the caller's pointer to null, so the loops release
 * whatever they were given without asking which kind it is.
 */
#include "core/texte/Encodage.h"

#include <gtest/gtest.h>

namespace {
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
} // namespace

TEST(Encodage, InstancesPartagees) {
    for (uint32_t page : {0u, 1200u, 1201u, 20127u, 65000u, 65001u}) {
        TEncodage *e = EncodageDePageDeCode(page);
        EXPECT_TRUE(e->EstPartage()) << page;
        EXPECT_EQ(e, EncodageDePageDeCode(page));
        // Releasing a shared instance only clears this pointer: the next lookup of the page must
        // still find a shared, usable encoding.
        LibererEncodage(e);
        EXPECT_EQ(e, nullptr);
        EXPECT_TRUE(EncodageDePageDeCode(page)->EstPartage()) << page;
    }
    EXPECT_EQ(EncodageDePageDeCode(0)->PageDeCode(), PageDeCodeAnsi);
    // Asking for 1252 by number gives an instance of its own, distinct from the shared one of page
    // 0, and the caller has to release it.
    TEncodage *autre = EncodageDePageDeCode(1252);
    EXPECT_FALSE(autre->EstPartage());
    EXPECT_NE(autre, EncodageDePageDeCode(0));
    LibererEncodage(autre);
    EXPECT_EQ(autre, nullptr);
    EXPECT_THROW(EncodageDePageDeCode(12345), EEncodingError);
}

TEST(Encodage, OctetsParPageDeCode) {
    struct CasOctets {
        uint32_t page;
        const char16_t *texte;
        QByteArray octets;
        QByteArray preambule;
    };
    // The UTF-16 rows pass an explicit length because QByteArray otherwise stops at the first zero
    // byte: "\x00\xE9" would become an empty array.
    const CasOctets cas[] = {
        {0, u"café €", QByteArray("caf\xE9 \x80"), {}},
        {850, u"é", QByteArray("\x82"), {}},
        {65001, u"é", QByteArray("\xC3\xA9"), QByteArray("\xEF\xBB\xBF")},
        {1200, u"é", QByteArray("\xE9\x00", 2), QByteArray("\xFF\xFE")},
        {1201, u"é", QByteArray("\x00\xE9", 2), QByteArray("\xFE\xFF")},
        {65000, u"é", QByteArray("+AOk-"), {}},
        {20127, u"a", QByteArray("a"), {}},
    };
    for (const auto &c : cas) {
        TEncodage *e = EncodageDePageDeCode(c.page);
        EXPECT_EQ(e->Encoder(T(c.texte)), c.octets) << c.page;
        EXPECT_EQ(e->Decoder(c.octets), T(c.texte)) << c.page;
        EXPECT_EQ(e->Preambule(), c.preambule) << c.page;
        LibererEncodage(e);
    }
    // Every byte of the ANSI page decodes, the five the page leaves free included.
    EXPECT_EQ(EncodageDePageDeCode(0)->Decoder(QByteArray("\x81\x8D")), T(u"\u0081\u008D"));
    // UTF-16 keeps lone surrogates and drops an odd last byte.
    const QString seul = T(u"a\xD800");
    EXPECT_EQ(EncodageDePageDeCode(1200)->Decoder(EncodageDePageDeCode(1200)->Encoder(seul)), seul);
    EXPECT_EQ(EncodageDePageDeCode(1200)->Decoder(QByteArray("a\x00z", 3)), T(u"a"));
}

// What a code page lacks: the unaccented letter when there is one, else "?".
TEST(Encodage, CaracteresAbsentsDeLaPageDeCode) {
    TEncodage *ascii = EncodageDePageDeCode(PageDeCodeAscii);
    EXPECT_EQ(ConvertirParEncodage(T(u"Élève à Noël €"), ascii), T(u"Eleve a Noel ?"));
    // The euro sign exists in the ANSI page and stays, whereas ASCII turned it into "?" above.
    EXPECT_EQ(ConvertirParEncodage(T(u"ő ā €"), EncodageDePageDeCode(0)), T(u"o a €"));
    // Unicode gives ŉ only a compatibility decomposition, an apostrophe letter followed by n, and
    // the result is "?" rather than n.
    EXPECT_EQ(ConvertirParEncodage(T(u"ŉ ☺"), EncodageDePageDeCode(0)), T(u"? ?"));
}

TEST(Encodage, DetecterEncodage) {
    struct CasMarque {
        QByteArray octets;
        qsizetype longueur;
        uint32_t page; // 0: none
    };
    // The literals are split before "a" because a hexadecimal escape takes every hex digit that
    // follows: "\xBFa" would be a single escape. Two of the three UTF-8 mark bytes do not count as
    // a mark.
    const CasMarque cas[] = {
        {QByteArray("\xEF\xBB\xBF"
                    "a"),
         3, PageDeCodeUtf8},
        {QByteArray("\xFF\xFE"
                    "a\x00",
                    4),
         2, PageDeCodeUtf16LE},
        {QByteArray("\xFE\xFF"), 2, PageDeCodeUtf16BE},
        {QByteArray("\xEF\xBB"), 0, 0},
        {QByteArray("abc"), 0, 0},
        {QByteArray(), 0, 0},
    };
    for (const auto &c : cas) {
        // Starting from a non-null encoding shows that the call itself writes null when there is
        // no mark.
        TEncodage *e = EncodageDePageDeCode(1252);
        // DetecterEncodage overwrites e, so this copy is the only way left to release the 1252
        // instance. What the call stores is either null or a shared encoding.
        TEncodage *avant = e;
        EXPECT_EQ(DetecterEncodage(c.octets, e), c.longueur);
        if (c.page == 0)
            EXPECT_EQ(e, nullptr);
        else
            EXPECT_EQ(e, EncodageDePageDeCode(c.page));
        LibererEncodage(avant);
    }
}

TEST(Encodage, NomsDesDeclarations) {
    struct Cas {
        uint32_t page;
        const char *nom;
    };
    const Cas cas[] = {{0, "windows-1252"}, {1200, "UTF-16"}, {1201, "UTF-16BE"},
                       {20127, "US-ASCII"}, {65001, "UTF-8"}, {28591, "ISO-8859-1"}};
    for (const Cas &c : cas) {
        TEncodage *e = EncodageDePageDeCode(c.page);
        EXPECT_EQ(e->Nom(), QString::fromLatin1(c.nom)) << c.page;
        LibererEncodage(e);
    }
}
