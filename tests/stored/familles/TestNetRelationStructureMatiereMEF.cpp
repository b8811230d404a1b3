#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetRelationStructureMatiereMEF.h"

#include <gtest/gtest.h>

// A structure's subject-level link: both required; from 20 in Dizudo and Dorvane bases.
TEST(NetRelationStructureMatiereMEF, ReferencesEtPresence) {
    const QString tag = QStringLiteral("RELATIONSTRUCTUREMATIEREMEF");
    TBasesEcole cible(false);
    const QString erreurs =
        cible.Lire(FichierAncien(tag, QList{TypeNetRelationStructureMatiereMEF{1, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiStructurePRV"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiRelationMatiereMEF"))) << erreurs.toStdString();
    EXPECT_EQ(CasStockageFaux(tag, {{PKV_DORVANE, {19, 0, 0, 0}, false},
                                    {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                    {PKV_TAV, {1, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
