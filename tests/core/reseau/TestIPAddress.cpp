#include "core/reseau/IPAddress.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

TEST(IPAddress, LectureEtComparaison) {
    const struct {
        const char *texte;
        bool valide;
        uint32_t valeur;
    } cas[] = {
        {"192.168.1.10", true, 0xC0A8010A},
        {"0.0.0.0", true, 0},
        {"255.255.255.255", true, 0xFFFFFFFF},
        {"10.0.0.1", true, 0x0A000001},
        {"256.1.1.1", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {" 1.2.3.4", false, 0},
        {"1.2.3.4 ", false, 0},
        {"010.1.1.1", false, 0},
        {"::1", false, 0},
        {"", false, 0},
        {"1.2.3.4\u00e9", false, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        TIPAddress a;
        EXPECT_EQ(TIPAddress::TryParse(QString::fromUtf8(c.texte), a), c.valide);
        if (c.valide) {
            EXPECT_EQ(a.Valeur(), c.valeur);
            EXPECT_EQ(a.ToString().toStdString(), c.texte);
        } else {
            EXPECT_THROW(TIPAddress::Parse(QString::fromUtf8(c.texte)), EConvertError);
        }
    }
    // Compared by value: the first number weighs most.
    EXPECT_EQ(TIPAddress::Parse("192.168.1.10"), TIPAddress::Parse("192.168.1.10"));
    EXPECT_LT(TIPAddress::Parse("10.0.0.2"), TIPAddress::Parse("10.0.1.1"));
    EXPECT_LT(TIPAddress::Parse("9.255.255.255"), TIPAddress::Parse("10.0.0.0"));
}
