#include "core/texte/ReductionEspaces.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReductionEspaces, ReduireEspacesMultiples) {
    const struct {
        QString Texte, Attendu;
    } cas[] = {
        {u"a   b  c"_s, u"a b c"_s},
        {QString(), QString()},
        {u"   "_s, QString()},
        {u" \t\r\n a  b \n"_s, u"a b"_s},
        // Only spaces are reduced inside: a tab or a line break stays, with its neighbours.
        {u"a \t  b"_s, u"a \t b"_s},
        {u"a\u00A0\u00A0b"_s, u"a\u00A0\u00A0b"_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ReduireEspacesMultiples(c.Texte), c.Attendu) << qPrintable(c.Texte);
}
