/*
 * Runs a table of HTML fragments through the conversion to one line of text, comparing trimmed
 * results and checking that no line break is left, then pins the outer blanks with one untrimmed
 * case.
 */
#include "core/texte/TexteDeHtmlSurUneLigne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TexteDeHtmlSurUneLigne, Cas) {
    struct Cas {
        QString html;
        QString texte; // trimmed
    };
    const Cas cas[] = {
        {u"<p>a</p><br/>b&amp;c"_s, u"a  b&c"_s},
        {u" <br> <BR/>\t<br />\r\n"_s, QString()},
        {u"<b>gras</b> et <i>italique</i>"_s, u"gras et italique"_s},
        {u"un<li>deux</li><DIV class=\"x\">trois</DIV>"_s, u"un deux  trois"_s},
        // Character references, and the XML table's names; others stay as written.
        {u"&lt;&#65;&#x42;&apos;&quot;&gt;"_s, u"<AB'\">"_s},
        {u"&nbsp;x & y &amp"_s, u"&nbsp;x & y &amp"_s},
        {u"a&#10;b"_s, u"a b"_s},
        // An unclosed tag ends the text; a lone ">" is text.
        {u"avant<p class="_s, u"avant"_s},
        {u"a > b<"_s, u"a > b"_s},
        {u"<!-- note -->c"_s, u"c"_s},
        {u"ligne 1\nligne 2"_s, u"ligne 1 ligne 2"_s},
    };
    for (const Cas &c : cas) {
        const QString r = TexteDeHtmlSurUneLigne(c.html);
        EXPECT_EQ(r.trimmed(), c.texte) << c.html.toStdString();
        EXPECT_FALSE(r.contains(u'\n') || r.contains(u'\r')) << c.html.toStdString();
    }
    // Untrimmed: the opening p gives the leading space, and the closing p and the br give one
    // space each, hence two before b.
    EXPECT_EQ(TexteDeHtmlSurUneLigne(u"<p>a</p><br/>b&amp;c"_s), u" a  b&c"_s);
}
