#include "stored/NetBaseEcoleEssai.h"

#include "stored/base/NetInformationBase.h"

#include "school/base/InformationBase.h"

#include <gtest/gtest.h>

TEST(NetInformationBase, AllerRetour) {
    TBasesEcole b;
    TypeInformationBase i = b.Base->XiInformationBase->Defaut();
    i.Date = 45000.25;
    i.Operation = IBO_GenerationCours;
    i.ResultatOperation = IBR_Echec;
    i.ComplementInfo = QStringLiteral("Import 😀");
    i.ApplicationInfo.IDNomProduit = QStringLiteral("P");
    i.BaseInfo = TypeInfoBaseVersion(2017, 1, 2, 3);
    b.Base->XiInformationBase->Creer(i);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The two operations inserted since 26 shift the old ordinals; one beyond the old ones reads as
// undefined with an error.
TEST(NetInformationBase, OperationsAvant26) {
    const struct {
        uint8_t ancienne;
        bool connue;
        TypeInfoBaseOperation lue;
    } cas[] = {{0, true, IBO_NonDefini},
               {2, true, TypeInfoBaseOperation(2)},
               {3, true, IBO_Conversion},
               {91, true, TypeInfoBaseOperation(92)},
               {92, true, TypeInfoBaseOperation(94)},
               {96, true, IBO_GenerationCours},
               {97, false, IBO_NonDefini}};
    for (const auto &c : cas) {
        TypeInfoBaseOperation o = IBO_NonDefini;
        EXPECT_EQ(OperationInformationBaseAvant26(c.ancienne, o), c.connue) << int(c.ancienne);
        if (c.connue) {
            EXPECT_EQ(o, c.lue) << int(c.ancienne);
        }
    }
    TBasesEcole cible(false, {25, 0, 0, 0});
    TypeNetInformationBaseVuzAvant26 r{};
    r.Ident = 1;
    r.Operation = 200;
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetInformationBaseVuzAvant26>(QStringLiteral("INFORMATIONBASE"), {r}));
    EXPECT_TRUE(erreurs.contains(u"opération inconnue 200"_qs)) << erreurs.toStdString();
    ASSERT_EQ(cible.Base->XiInformationBase->NombreArticles(), 1);
}
