/*
 * Checks the entity tables for XML and SGML and the functions that encode and decode markup with
 * them. The tables find an entity by name, by numeric form or by character, and the decoding
 * functions replace each reference in a text with its character. Encoding works either on the
 * markup characters or on those a target code page lacks. Errors are compared by their full
 * message.
 */
#include "core/socle/Exceptions.h"
#include "core/texte/Encodage.h"
#include "core/texte/EntiteSgml.h"
#include "core/texte/FragmentSgml.h"

#include <gtest/gtest.h>

namespace {
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

// Returns the message of the exception raised by the action, or a fixed text when there is none,
// so that a missing exception shows up as a plain comparison failure.
QString MessageDe(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("(aucune exception)");
}
} // namespace

TEST(EntiteSgml, Tables) {
    const TEntitesXml xml;
    const TEntitesSgml sgml;
    TPtr<IEntiteSgml> e = xml.ChercherEntiteParNom(T(u"apos"));
    EXPECT_EQ(e->GetCodePoint(), 39u);
    EXPECT_EQ(e->GetCaractere(), T(u"'"));
    EXPECT_EQ(e->GetEntite(), T(u"&apos;"));
    EXPECT_EQ(e->GetFormeNumerique(), T(u"&#39;"));
    // The name apos belongs to the XML table and not to the SGML one. A failed search also resets
    // e, which still held the entity found above.
    EXPECT_FALSE(sgml.TryChercherEntiteParNom(T(u"apos"), e));
    EXPECT_FALSE(e);
    EXPECT_FALSE(sgml.TryChercherEntiteParNom(T(u"AMP"), e)); // names count letter case
    // A character without a name gets its numeric form only.
    e = sgml.ChercherEntiteParCaractere(0x1F600);
    // Beyond 0xFFFF a character takes two UTF-16 units: 0x1F600 - 0x10000 = 0xF600, whose upper
    // bits 0x3D give D83D and lower bits 0x200 give DE00.
    EXPECT_EQ(e->GetCaractere(), T(u"\xD83D\xDE00"));
    EXPECT_EQ(e->GetEntite(), T(u"&#128512;"));
    EXPECT_EQ(sgml.ChercherEntiteParCaractere(38)->GetEntite(), T(u"&amp;"));

    struct CasNumerique {
        const char16_t *nom;
        bool trouve;
        uint32_t codePoint;
    };
    // The prefixes x, X and $ announce hexadecimal, so E9 gives 14 * 16 + 9 = 233. 0x10FFFF is the
    // last Unicode code point, and the number of twenty digits must be refused instead of wrapping
    // in 64 bits.
    const CasNumerique cas[] = {
        {u"#233", true, 233},
        {u"#xE9", true, 233},
        {u"#XE9", true, 233},
        {u"#$e9", true, 233},
        {u"#x10FFFF", true, 0x10FFFF},
        {u"#x110000", false, 0},
        {u"#99999999999999999999", false, 0},
        {u"#", false, 0},
        {u"#x", false, 0},
        {u"#12a", false, 0},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(sgml.TryChercherEntiteParNom(T(c.nom), e), c.trouve)
            << QString::fromUtf16(c.nom).toStdString();
        // After a failed search e is null and must not be dereferenced.
        if (c.trouve) {
            EXPECT_EQ(e->GetCodePoint(), c.codePoint);
        }
    }
}

TEST(FragmentSgml, EncoderEtDecoderLesCaracteresDeBalisage) {
    const QString t = T(u"a<b & \"c\"");
    // The second argument decides whether double quotes are encoded too.
    EXPECT_EQ(EncoderEntitesSgml(t, true), T(u"a&lt;b &amp; &quot;c&quot;"));
    EXPECT_EQ(EncoderEntitesSgml(t, false), T(u"a&lt;b &amp; \"c\""));
    EXPECT_EQ(DecoderEntitesSgml(EncoderEntitesSgml(t, true), true), t);
    // Decoding makes a single pass: the "&lt;" that results is not decoded again.
    EXPECT_EQ(DecoderEntitesSgml(T(u"&amp;lt;"), true), T(u"&lt;"));
    // The break is inserted before the CR LF pair, which stays in place; the next check shows that
    // a lone LF gets none.
    EXPECT_EQ(TexteEnHtml(T(u"a<b\r\nc")), T(u"a&lt;b<br>\r\nc"));
    EXPECT_EQ(SautsDeLigneEnHtml(T(u"a\r\nb\nc")), T(u"a<br>\r\nb\nc"));
}

TEST(FragmentSgml, DecoderEntites) {
    const TEntitesXml xml;
    struct CasDecodage {
        const char16_t *texte;
        bool garderAscii;
        const char16_t *resultat;
    };
    // With garderAscii, a reference to an ASCII character stays as written while &#233; is still
    // decoded.
    const CasDecodage cas[] = {
        {u"&amp;lt;", false, u"&lt;"},
        {u"&#233;t&#xE9;", false, u"été"},
        {u"&#38;amp;", false, u"&amp;"},
        {u"&lt;&#233;", true, u"&lt;é"},
        {u"&apos;&quot;&#x1F600;", false, u"'\"\xD83D\xDE00"},
        {u"sans entité", false, u"sans entité"},
        {u"&amp;&amp;amp;", false, u"&&amp;"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(DecoderEntites(T(c.texte), xml, c.garderAscii), T(c.resultat))
            << QString::fromUtf16(c.texte).toStdString();
    // A bare "&" opens an entity, and no semicolon closes it before the end of the text.
    EXPECT_EQ(MessageDe([&] { DecoderEntites(T(u"a & b"), xml, false); }),
              T(u"Une entité n'est pas terminée dans la chaîne \"a & b\"."));
    EXPECT_EQ(MessageDe([&] { DecoderEntites(T(u"&foo;"), xml, false); }),
              T(u"L'entité 'foo' est inconnue"));
    // The whole text is scanned before names are resolved.
    EXPECT_EQ(MessageDe([&] { DecoderEntites(T(u"&foo; &"), xml, false); }),
              T(u"Une entité n'est pas terminée dans la chaîne \"&foo; &\"."));
}

TEST(FragmentSgml, EncoderNonRepresentables) {
    const TEntitesXml xml;
    const QString t = T(u"café €");
    TEncodage *ansi = EncodageDePageDeCode(0);
    EXPECT_EQ(EncoderNonRepresentables(t, ansi, xml), t);
    // ASCII has neither character, so both become decimal references: é is 0xE9 = 233 and the euro
    // sign 0x20AC = 8364.
    EXPECT_EQ(EncoderNonRepresentables(t, EncodageDePageDeCode(PageDeCodeAscii), xml),
              T(u"caf&#233; &#8364;"));
    // The surrogate pair must give one reference for the whole character, not one for each half.
    EXPECT_EQ(EncoderNonRepresentables(T(u"é\xD83D\xDE00"
                                         u"é"),
                                       ansi, xml),
              T(u"é&#128512;é"));
}
