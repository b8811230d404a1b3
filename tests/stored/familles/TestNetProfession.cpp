#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetProfession.h"

#include "school/familles/Profession.h"

#include <gtest/gtest.h>

TEST(NetProfession, AllerRetour) {
    TBasesEcole b;
    b.Base->XiProfession->Creer(TypeProfession{0, QStringLiteral("Agriculteur exploitant"),
                                               QStringLiteral("Agri."), QStringLiteral("10")});
    b.Base->XiProfession->Creer(
        TypeProfession{0, QStringLiteral("Artisan 😀"), QString(), QStringLiteral("21")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The record's bytes: the long label before the short one, the national code last.
TEST(NetProfession, OrdreDesChamps) {
    const TypeNetProfession p{7, QStringLiteral("Cadre"), QStringLiteral("C"),
                              QStringLiteral("37")};
    EXPECT_EQ(OctetsEnregistrement(p), OctetsU32(7) + OctetsChaine(QStringLiteral("Cadre")) +
                                           OctetsChaine(QStringLiteral("C")) +
                                           OctetsChaine(QStringLiteral("37")));
}
