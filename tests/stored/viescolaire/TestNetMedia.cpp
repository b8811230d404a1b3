/*
 * Checks the storage of media and their predefined set, where a medium is looked up by its origin
 * together with its direction, sending or receiving. The initial-rows step runs three times on one
 * table that starts with a user's row: check-only, then for real, then again to show it adds
 * nothing.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetMedia.h"

#include "school/viescolaire/Media.h"

#include <gtest/gtest.h>

TEST(NetMedia, AllerRetour) {
    TBasesEcole b;
    TypeMedia m{};
    m.OrigineCreation = OCM_Utilisateur;
    m.Code = QStringLiteral("Pig");
    m.Libelle = QStringLiteral("Pigeon 😀");
    m.Envoi = true;
    b.Base->XiMedia->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Each of the seven once for sending and once for receiving; a user's "Fax" for sending
// becomes the default fax; nothing with the check-only flag.
TEST(NetMedia, MediasPredefinis) {
    TBasesEcole b(false);
    TXiMedia &t = *b.Base->XiMedia;
    TypeMedia fax{};
    fax.OrigineCreation = OCM_Utilisateur;
    fax.Code = QStringLiteral("F");
    fax.Libelle = QStringLiteral("Fax");
    fax.Envoi = true;
    const uint32_t n = t.Creer(fax);
    b.Base->TraiterArticlesInitiaux(TXiMedia::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(n)->OrigineCreation, OCM_Utilisateur);
    b.Base->TraiterArticlesInitiaux(TXiMedia::ClassType(), false);
    // Seven media in two directions make 14; the user's row counts as one of them, so 13 were
    // added.
    EXPECT_EQ(t.NombreArticles(), 14);
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCM_Pre_Fax, true), n);
    EXPECT_EQ(t.GetArticleExistant(n)->Code, QStringLiteral("Fax"));
    EXPECT_NE(t.NumeroDeOrigineCreation(OCM_Pre_SMS, false), 0u);
    b.Base->TraiterArticlesInitiaux(TXiMedia::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 14);
}
