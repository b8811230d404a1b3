/*
 * Checks the storage of the links between medical acts and infirmary visits. One test fills a
 * base, writes it and reads it back; the other reads a single handmade row whose two references
 * are 0, then checks which products and versions store the table. The tag declared below names the
 * table in both checks of the second test.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetRelationActeMedicalPassageInfirmerie.h"

#include "school/viescolaire/ActeMedical.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"

#include <gtest/gtest.h>

namespace {
const QString KTagActePassage = QStringLiteral("RELATIONACTEMEDICALPASSAGEINFIRMERIE");
}

// Two acts on one visit: the file holds each by its identifiers, read back onto the same rows.
TEST(NetRelationActeMedicalPassageInfirmerie, AllerRetour) {
    TBasesEcole b;
    TypePassageInfirmerie p{};
    p.NumeroEleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    p.HeureDepart = 45000.4;
    p.HeureRetour = 45000.45;
    // The visit and the acts must exist before the links, because a link holds the numbers that
    // Creer returns.
    const uint32_t passage = b.Base->XiPassageInfirmerie->Creer(p);
    TXiRelationActeMedicalPassageInfirmerie &t = *b.Base->XiRelationActeMedicalPassageInfirmerie;
    // The emoji lies outside the 16-bit range and takes two QString units, so the act's text is
    // tested along with the link.
    for (const QString &acte : {QStringLiteral("Pansement 😀"), QStringLiteral("Glace")})
        t.Creer(TypeRelationActeMedicalPassageInfirmerie{
            0, passage, b.Base->XiActeMedical->Creer(TypeActeMedical{0, acte})});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The stored fields carry the in-memory names and hold identifiers: both required; the table
// from 22.
TEST(NetRelationActeMedicalPassageInfirmerie, ReferencesEtPresence) {
    TBasesEcole cible(false);
    // Both references are 0 in the same row, so the two errors expected below must come from one
    // reading: the first missing reference must not stop the check of the second.
    const QString erreurs = cible.Lire(FichierAncien(
        KTagActePassage, QList{TypeNetRelationActeMedicalPassageInfirmerie{1, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiPassageInfirmerie"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiActeMedical"))) << erreurs.toStdString();
    EXPECT_EQ(CasStockageFaux(KTagActePassage, {{PKV_DORVANE, {21, 0, 0, 0}, false},
                                                {PKV_DIZUDO, {21, 9, 0, 0}, false},
                                                {PKV_TAV, {22, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
