#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetMutuelle.h"

#include "school/eleves/Mutuelle.h"

#include <gtest/gtest.h>

// Both fields written and read back; the record's bytes as the file holds them; not stored
// before 22.
TEST(NetMutuelle, AllerRetourOctetsEtVersions) {
    TBasesEcole b;
    b.Base->XiMutuelle->Creer(TypeMutuelle{0, QStringLiteral("MGEN 😀")});
    b.Base->XiMutuelle->Creer(TypeMutuelle{0, QStringLiteral("Autre")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(OctetsEnregistrement(TypeNetMutuelle{3, QStringLiteral("M")}).toHex().toStdString(),
              (OctetsU32(3) + OctetsChaine(QStringLiteral("M"))).toHex().toStdString());
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{21, 0, 0, 0}, false}, std::pair{TypeVersion{22, 0, 0, 0}, true}}) {
        const TBasesEcole v(false, version);
        EXPECT_EQ(v.Net->Table(QStringLiteral("MUTUELLE")) != nullptr, stockee);
    }
}
