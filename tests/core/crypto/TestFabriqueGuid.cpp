/*
 * Checks the two text forms of random GUIDs: braced with hyphens, and 32 bare hexadecimal digits
 * in which Data3 stands low byte first.
 */
#include "core/crypto/FabriqueGuid.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(FabriqueGuid, FormesTexte) {
    const QString g = TKvFactoryGUID::CreateGUID();
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral(
                "^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$"))
            .match(g)
            .hasMatch())
        << g.toStdString();
    EXPECT_NE(g, TKvFactoryGUID::CreateGUID());
    const QString h = TKvFactoryGUID::CreateGUIDHexa();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(h).hasMatch());
    // Digits 0 to 11 hold Data1 and Data2, 12 and 13 Data3's low byte, so the version digit moves
    // from 12 to 14.
    EXPECT_EQ(h.mid(14, 1), QStringLiteral("4")); // Data3's high byte comes second
}
