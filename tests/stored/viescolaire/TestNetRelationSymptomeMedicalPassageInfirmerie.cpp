/*
 * Reads one handmade link between a medical symptom and an infirmary visit with both references at
 * 0, expects an error for each, then checks from which version the table is stored.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetRelationSymptomeMedicalPassageInfirmerie.h"

#include <gtest/gtest.h>

// The stored fields carry the in-memory names and hold identifiers: both required; the table
// from 22.
TEST(NetRelationSymptomeMedicalPassageInfirmerie, ReferencesEtPresence) {
    const QString tag = QStringLiteral("RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE");
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(
        FichierAncien(tag, QList{TypeNetRelationSymptomeMedicalPassageInfirmerie{1, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiPassageInfirmerie"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiSymptomeMedical"))) << erreurs.toStdString();
    // The two cases stand on either side of the limit: version 21 without the table, version 22
    // with it.
    EXPECT_EQ(
        CasStockageFaux(tag, {{PKV_DORVANE, {21, 0, 0, 0}, false}, {PKV_TAV, {22, 0, 0, 0}, true}})
            .toStdString(),
        "");
}
