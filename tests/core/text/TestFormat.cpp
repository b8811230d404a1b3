/*
 * Checks Delphi-style message templates: argument indexes, widths, precisions and the errors
 * raised.
 */
#include "core/objects/Exceptions.h"
#include "core/text/Format.h"

#include <gtest/gtest.h>

TEST(Format, GabaritsDesMessages) {
    EXPECT_EQ(Format(QStringLiteral("Extension non recensée %s"), QStringLiteral("{X}")),
              QStringLiteral("Extension non recensée {X}"));
    // Indexes count from 0, so %2:s takes "Ouvrir"; .8x pads 1F to eight digits.
    EXPECT_EQ(Format(QStringLiteral("Erreur interne (%2:s, 0x%0:.8x) : %1:s"), 0x1F,
                     QStringLiteral("Accès refusé"), QStringLiteral("Ouvrir")),
              QStringLiteral("Erreur interne (Ouvrir, 0x0000001F) : Accès refusé"));
    // Precision counts digits without the sign, so -5 gives -005.
    EXPECT_EQ(Format(QStringLiteral("[%5d|%-4s|%.3d|%u%%]"), -42, QStringLiteral("ab"), -5, 7u),
              QStringLiteral("[  -42|ab  |-005|7%]"));
    EXPECT_EQ(Format(QStringLiteral("%.2s"), QStringLiteral("abc")), QStringLiteral("ab"));
    // A missing argument, an unknown letter or a mismatched type throws.
    EXPECT_THROW(Format(QStringLiteral("%s %s"), QStringLiteral("un")), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d"), QStringLiteral("abc")), EConvertError);
}
