/*
 * Checks the encoding and decoding of addresses, and the test that tells whether a text looks like
 * one.
 */
#include "school/types/TexteURL.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TexteURL, Encodage) {
    // A whole address keeps its separators / ? and #, while a segment escapes them and turns a
    // space into a plus sign.
    const struct {
        const char16_t *texte, *url, *segment;
    } cas[] = {
        {u"a b", u"a%20b", u"a+b"},
        {u"a/b?c#d", u"a/b?c#d", u"a%2Fb%3Fc%23d"},
        {u"100%", u"100%25", u"100%25"},
        {u"é-_.~", u"%C3%A9-_.~", u"%C3%A9-_.~"},
        {u"", u"", u""},
    };
    for (const auto &c : cas) {
        const QString t = QString::fromUtf16(c.texte);
        EXPECT_EQ(EncoderURL(t), QString::fromUtf16(c.url)) << t.toStdString();
        EXPECT_EQ(EncoderSegmentURL(t), QString::fromUtf16(c.segment)) << t.toStdString();
        EXPECT_EQ(DecoderURL(EncoderURL(t)), t);
    }
    // With no option set the text passes through unchanged.
    EXPECT_EQ(EncoderTexteURL(u"100%"_s, 0), u"100%"_s);
    // An incomplete or non-hexadecimal escape is kept as typed instead of failing.
    EXPECT_EQ(DecoderURL(u"%C3%A9t%C3%A9%2"_s), u"été%2"_s);
    EXPECT_EQ(DecoderURL(u"%zz"_s), u"%zz"_s);
}

TEST(TexteURL, EstUneURL) {
    // Outer spaces are ignored, but case counts and something must follow the prefix.
    const struct {
        const char16_t *texte;
        bool url;
    } cas[] = {{u"www.x", true},      {u"www.", false},     {u"wwwXy", true},
               {u" http://x ", true}, {u"HTTP://x", false}, {u"https://", false},
               {u"ftp://a", true},    {u"mailto:a", false}, {u"", false}};
    for (const auto &c : cas)
        EXPECT_EQ(EstUneURL(QString::fromUtf16(c.texte)), c.url)
            << QString::fromUtf16(c.texte).toStdString();
}
