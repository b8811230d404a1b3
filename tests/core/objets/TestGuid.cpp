/*
 * Checks that TGUID converts to and from its text and 16-byte memory forms, and which texts it
 * accepts.
 */
#include "core/objets/Guid.h"

#include <gtest/gtest.h>

TEST(Guid, FormesTexteEtMemoire) {
    constexpr TGUID g = GuidDe("{01234567-89ab-CDEF-0123-456789ABCDEF}");
    EXPECT_EQ(g.VersTexte(), QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}"));
    const QByteArray octets = g.VersOctets();
    // The first three fields are stored low byte first, so 01234567 becomes 67452301; the last
    // eight bytes keep the order of the text.
    EXPECT_EQ(octets.toHex().toUpper(), QByteArray("67452301AB89EFCD0123456789ABCDEF"));
    EXPECT_EQ(TGUID::DepuisOctets(octets.constData()), g);

    struct Cas {
        const char *texte;
        bool ok;
    };
    // Braces come as a pair or not at all, and either letter case is read.
    const Cas cas[] = {
        {"{01234567-89AB-CDEF-0123-456789ABCDEF}", true},
        {"01234567-89ab-cdef-0123-456789abcdef", true},
        {"{01234567-89AB-CDEF-0123-456789ABCDEG}", false},
        {"{01234567-89AB-CDEF+0123-456789ABCDEF}", false},
        {"01234567-89AB-CDEF-0123-456789ABCDEF}", false},
        {"", false},
    };
    for (const Cas &c : cas) {
        TGUID lu;
        EXPECT_EQ(TGUID::DepuisTexte(QString::fromLatin1(c.texte), lu), c.ok) << c.texte;
        if (c.ok) {
            EXPECT_EQ(lu, g);
        }
    }
}
