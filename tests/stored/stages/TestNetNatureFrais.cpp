#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetNatureFrais.h"

#include "school/stages/NatureFrais.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList NaturesFrais(const TXiNatureFrais &ANatures) {
    QStringList r;
    for (const uint32_t n : ANatures.TousLesNumeros()) {
        const TypeNatureFrais *l = ANatures.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2").arg(int(l->OrigineCreation)).arg(l->Libelle));
    }
    return r;
}

} // namespace

TEST(NetNatureFrais, AllerRetourEtVersions) {
    TBasesEcole b;
    TypeNatureFrais n{};
    n.Libelle = QStringLiteral("Péage 😀");
    b.Base->XiNatureFrais->Creer(n);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(QStringLiteral("NATUREFRAIS")), nullptr);
}

// The four kinds by origin, nothing more on a second run nor when checking only; a user's
// "Transport" is not adopted: the predefined kind cannot be made beside it, which the manager
// reports, and the other kinds are still made.
TEST(NetNatureFrais, NaturesPredefinies) {
    const QStringList attendues = {u"1|Transport"_qs, u"2|Restauration"_qs, u"3|Hébergement"_qs,
                                   u"4|Vêture"_qs};
    {
        TBasesEcole b(false);
        const TXiNatureFrais &t = *b.Base->XiNatureFrais;
        b.Base->TraiterArticlesInitiaux(TXiNatureFrais::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiNatureFrais::ClassType(), false);
            EXPECT_EQ(NaturesFrais(t).join(u'\n').toStdString(),
                      attendues.join(u'\n').toStdString());
        }
    }
    TBasesEcole b(false);
    TXiNatureFrais &t = *b.Base->XiNatureFrais;
    TypeNatureFrais n{};
    n.Libelle = QStringLiteral("Transport");
    t.Creer(n);
    b.Base->TraiterArticlesInitiaux(TXiNatureFrais::ClassType(), false);
    EXPECT_EQ(NaturesFrais(t).join(u'\n').toStdString(),
              "0|Transport\n2|Restauration\n3|Hébergement\n4|Vêture");
    EXPECT_EQ(t.NumeroNatureDOrigine(OCNF_Transport), 0u);
}
