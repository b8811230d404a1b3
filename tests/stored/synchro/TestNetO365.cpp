#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetO365.h"

#include "school/tables/O365.h"

#include <gtest/gtest.h>

namespace {

TypeO365 Compte(const QString &AEmail, bool ASynchronise) {
    TypeO365 c{};
    c.Email = AEmail;
    c.MotDePasse = TypeMotDePasseChiffre::Create(QStringLiteral("s3cret 😀"));
    c.ImmutableID = QStringLiteral("imm-42");
    c.Etat = EO_EchecModification;
    c.Details = QStringLiteral("quota");
    c.Synchronise = ASynchronise;
    return c;
}

} // namespace

// Every stored field comes back, the password still enciphered and matching its text; the
// synchronisation mark is not stored (an account read has the table's default, synchronised);
// nothing before 27.
TEST(NetO365, AllerRetour) {
    TBasesEcole b;
    b.Base->XiO365->Creer(Compte(QStringLiteral("a@ecole.fr"), true));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole source;
    source.Base->XiO365->Creer(Compte(QStringLiteral("b@ecole.fr"), false));
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(source.Ecrire()).toStdString(), "");
    const TXiO365 &t = *cible.Base->XiO365;
    ASSERT_EQ(t.NombreArticles(), 1);
    const TypeO365 *c = t.GetArticleExistant(t.TousLesNumeros().first());
    EXPECT_EQ(c->Email, QStringLiteral("b@ecole.fr"));
    EXPECT_TRUE(c->MotDePasse.MemeValeurQue(QStringLiteral("s3cret 😀")));
    EXPECT_EQ(c->Etat, EO_EchecModification);
    EXPECT_TRUE(c->Synchronise);
    EXPECT_EQ(TBasesEcole(false, {26, 0, 0, 0}).Net->Table(QStringLiteral("O365")), nullptr);
}
