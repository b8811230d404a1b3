#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetEntiteSync.h"

#include "school/synchro/EntiteSync.h"

#include <gtest/gtest.h>

TEST(NetEntiteSync, AllerRetourEtVersions) {
    TBasesEcole b;
    // One entity has text in all its strings, a 32-bit value with the top bit set and a fractional
    // number; the other leaves strings empty and numbers zero.
    b.Base->XiEntiteSync->Creer(TypeEntiteSync{0, ES_ClassNoteBook, QStringLiteral("4B 😀"),
                                               QStringLiteral("Bloc-notes"), ESES_DemandeMiseAJour,
                                               QStringLiteral("quota"), 0xDEADBEEF, 45001.75,
                                               TypeCaracteristiquesEntitesSync{CES_Publie}});
    b.Base->XiEntiteSync->Creer(TypeEntiteSync{0, ES_Gu_Groupe_Eleves, QStringLiteral("G"),
                                               QString(), ESES_Synchronisee, QString(), 0, 0,
                                               TypeCaracteristiquesEntitesSync{}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {27, 0, 0, 0}).Net->Table(QStringLiteral("ENTITESYNC")), nullptr);
}
