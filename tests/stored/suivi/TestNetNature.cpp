#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetNature.h"

#include "school/suivi/Nature.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Origin and label of each nature, in number order.
QStringList Natures(const TXiNature &ANatures) {
    QStringList r;
    for (const uint32_t n : ANatures.TousLesNumeros()) {
        const TypeNature *l = ANatures.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2").arg(int(l->OrigineCreation)).arg(l->Libelle));
    }
    return r;
}

} // namespace

TEST(NetNature, AllerRetour) {
    TBasesEcole b;
    TypeNature n;
    b.Base->XiNature->ValeursParDefautDe(n);
    n.Libelle = QStringLiteral("Stage à l'étranger 😀");
    b.Base->XiNature->Creer(n);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new table gets the five natures in order and nothing more on a second run; a user's
// "Passage" becomes the predefined one instead of a second "Passage"; checking only makes and
// changes nothing.
TEST(NetNature, NaturesPredefinies) {
    const QStringList attendues = {u"1|Apprentissage"_qs, u"2|Passage"_qs, u"3|Redoublement"_qs,
                                   u"4|Réorientation"_qs, u"5|Vie active"_qs};
    {
        TBasesEcole b(false);
        const TXiNature &t = *b.Base->XiNature;
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiNature::ClassType(), false);
            EXPECT_EQ(Natures(t).join(u'\n').toStdString(), attendues.join(u'\n').toStdString());
        }
    }
    TBasesEcole b(false);
    TXiNature &t = *b.Base->XiNature;
    TypeNature n;
    t.ValeursParDefautDe(n);
    n.Libelle = QStringLiteral("Passage");
    const uint32_t passage = t.Creer(n);
    b.Base->TraiterArticlesInitiaux(TXiNature::ClassType(), true);
    EXPECT_EQ(Natures(t).join(u'\n').toStdString(), "0|Passage");
    b.Base->TraiterArticlesInitiaux(TXiNature::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 5);
    EXPECT_EQ(t.GetArticleExistant(passage)->OrigineCreation,
              TypeOrigineCreationNature::OCN_Pre_Passage);
}
