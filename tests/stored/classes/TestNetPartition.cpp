#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetPartition.h"

#include "school/classes/Classe.h"
#include "school/classes/Partition.h"

#include "data/net/PersistanceBidonPourIdentsAuto.h"

#include <gtest/gtest.h>

TEST(NetPartition, AllerRetour) {
    TBasesEcole b;
    const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("6A"));
    b.Base->XiPartition->Creer(
        TypePartition{0, QStringLiteral("Groupes 😀"), classe, 0x123456, GAPDedoublement, true});
    b.Base->XiPartition->Creer(
        TypePartition{0, QStringLiteral("LV2"), classe, -1, GAPAucun, false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A partition without its class is a broken reference; the row is still read.
TEST(NetPartition, SansClasse) {
    TBasesEcole cible(false);
    TypeNetPartition p{1, QStringLiteral("Demi"), 0, 0, GAPAucun, false};
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetPartition>(QStringLiteral("PARTITION"), {p}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiClasse"))) << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiPartition->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(cible.Base->XiPartition->GetArticleExistant(n[0])->NumeroClasse, 0u);
}

TEST(NetPartition, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    const Cas cas[] = {
        {PKV_TAV, {5, 0, 0, 0}, true},
        {PKV_DIZUDO, {19, 0, 0, 0}, false},
        {PKV_DORVANE, {19, 0, 0, 0}, false},
        {PKV_DORVANE, {20, 0, 0, 0}, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PARTITION")) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
        if (!c.stocke) {
            EXPECT_TRUE(dynamic_cast<TPersistanceBidonPourIdentsAuto *>(
                b.Base->XiPartition->Persistance()));
        }
    }
}
