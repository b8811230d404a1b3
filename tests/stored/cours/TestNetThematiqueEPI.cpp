#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetThematiqueEPI.h"

#include "school/cours/ThematiqueEPI.h"

#include <gtest/gtest.h>

// The national themes and a user's travel, every field; absent below 27.
TEST(NetThematiqueEPI, AllerRetourEtVersions) {
    TBasesEcole b;
    b.Base->XiThematiqueEPI->Creer(TypeThematiqueEPI{0, OCTEPI_Utilisateur, QStringLiteral("LOC"),
                                                     QStringLiteral("Patrimoine local 😀"),
                                                     QStringLiteral("Le patrimoine de la ville")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {26, 0, 0, 0}).Net->Table(QStringLiteral("THEMATIQUEEPI")),
              nullptr);
}

// A new base gets the eight national themes once, in their order, with their codes.
TEST(NetThematiqueEPI, ArticlesInitiaux) {
    TBasesEcole b;
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    QStringList lus;
    for (const uint32_t n : *b.Base->XiThematiqueEPI) {
        const TypeThematiqueEPI *t = b.Base->XiThematiqueEPI->GetArticleExistant(n);
        lus << QStringLiteral("%1 %2 %3|%4")
                   .arg(int(t->OrigineCreation))
                   .arg(t->Code, t->Libelle, t->LibelleLong);
    }
    EXPECT_EQ(lus, (QStringList{
                       QStringLiteral("1 EPI_SAN Corps, santé, bien-être et sécurité|"),
                       QStringLiteral("2 EPI_ART Culture et création artistiques|"),
                       QStringLiteral("3 EPI_EDD Transition écologique et développement durable|"),
                       QStringLiteral("4 EPI_ICC Information, communication, citoyenneté|"),
                       QStringLiteral("5 EPI_LGA Langues et cultures de l'Antiquité|"),
                       QStringLiteral("6 EPI_LGE Langues et cultures étrangères ou, le cas "
                                      "échéant, régionales|"),
                       QStringLiteral("7 EPI_PRO Monde économique et professionnel|"),
                       QStringLiteral("8 EPI_STS Sciences, technologie et société|")}));
}
