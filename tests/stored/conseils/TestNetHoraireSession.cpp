/*
 * Fixes the byte layout of a session's time, then sends another row through a write and a read.
 */
#include "stored/conseils/SessionConseilEssai.h"

#include "stored/conseils/NetHoraireSession.h"

#include "school/conseils/HoraireSession.h"

#include <gtest/gtest.h>

TEST(NetHoraireSession, OctetsEtAllerRetour) {
    const TypeNetHoraireSession n{1, 2, 3, H_Fin, 0.5, {true, false}};
    // The time is expected as the eight bytes of the double in memory.
    QByteArray heure(8, '\0');
    const double d = 0.5;
    std::memcpy(heure.data(), &d, 8);
    // The length 2 is given because the second flag is a zero byte.
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + QByteArray(1, char(H_Fin)) + heure +
               QByteArray("\x01\x00", 2))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiHoraireSession->Creer(
        TypeHoraireSession{0, SessionConseilEssai(b), 4, H_Debut, 0.375, {false, true}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
