#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetDatesSession.h"

#include "school/stages/DatesSession.h"

#include <gtest/gtest.h>

// The session is required: one the base lacks reads as none, reported, the dates kept.
TEST(NetDatesSession, SessionRequise) {
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetDatesSession>(
        QStringLiteral("DATESSESSION"), {{1, 404, 45000, 45010}}));
    EXPECT_TRUE(erreurs.contains(u"IDENT = 404"_qs)) << erreurs.toStdString();
    const TXiDatesSession &t = *cible.Base->XiDatesSession;
    ASSERT_EQ(t.NombreArticles(), 1);
    const TypeDatesSession *d = t.GetArticleExistant(t.TousLesNumeros().first());
    EXPECT_EQ(d->NumeroSession, 0u);
    EXPECT_EQ(d->DateFin, 45010);
}
