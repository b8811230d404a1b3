/*
 * Checks how options are stored: a round trip, the exact bytes of one record, and the versions
 * from which the table exists. The last test covers the orientation table too, since both follow
 * the same limits.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetOption.h"
#include "stored/suivi/NetOrientation.h"

#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"

#include <gtest/gtest.h>

TEST(NetOption, AllerRetour) {
    TBasesEcole b;
    b.Base->XiOption->Creer(
        TypeOption{0, QStringLiteral("LV2"), QStringLiteral("LATIN"), QStringLiteral("GREC 😀")});
    b.Base->XiOption->Creer(TypeOption{0, QStringLiteral("LV2"), QString(), QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetOption, OctetsDeLEnregistrement) {
    // The identifier comes first, then the three texts in field order with nothing between them;
    // the null text is encoded as well, not skipped, and "é" covers a non-ASCII character.
    const TypeNetOption o{7, QStringLiteral("A"), QString(), QStringLiteral("é")};
    EXPECT_EQ(OctetsEnregistrement(o).toHex().toStdString(),
              (OctetsU32(7) + OctetsChaine(QStringLiteral("A")) + OctetsChaine(QString()) +
               OctetsChaine(QStringLiteral("é")))
                  .toHex()
                  .toStdString());
}

// The options and the orientations share their minimum versions: 20 in a Dizudo base, 16 in a
// timetable base, none in the others.
TEST(NetOption, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    // Dizudo and the timetable are tested on both sides of their limit: 19 against 20, and 15.9
    // against 16.
    const Cas cas[] = {
        {PKV_DIZUDO, {19, 0, 0, 0}, false}, {PKV_DIZUDO, {20, 0, 0, 0}, true},
        {PKV_TAV, {15, 9}, false},          {PKV_TAV, {16, 0, 0, 0}, true},
        {PKV_DORVANE, {5}, true},           {PKV_NONASSIGNE, {5}, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        // Table gives null for a table that the base does not store.
        for (const char *tag : {"OPTION", "ORIENTATION"})
            EXPECT_EQ(b.Net->Table(QString::fromLatin1(tag)) != nullptr, c.stocke)
                << tag << " " << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
