/*
 * Compares the bytes of one calendar record with its fields laid out by hand in stored order, then
 * writes a base with two added calendars and checks that reading it back reports nothing.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetCalendrier.h"

#include "school/classes/Calendrier.h"

#include <gtest/gtest.h>

TEST(NetCalendrier, OctetsEtAllerRetour) {
    const TypeNetCalendrier n{3, QStringLiteral("Trimestres é"), Personnalise, 2};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(3) + OctetsChaine(QStringLiteral("Trimestres é")) +
               QByteArray(1, char(Personnalise)) + OctetsU32(2))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Semestres"), Semestriel, 1});
    b.Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Test"), PourTestAuto, 2});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
