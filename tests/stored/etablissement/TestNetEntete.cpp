#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetEntete.h"

#include "school/etablissement/Entete.h"

#include <gtest/gtest.h>

namespace {

TypeEnteteCP Entete(const TXiEntete &ATable, const QString &ALibelle) {
    TypeEnteteCP e;
    ATable.ValeursParDefautDe(e);
    e.Libelle = ALibelle;
    e.AfficherLeLogo = false;
    e.TailleR = 120;
    e.TailleB = 60;
    e.Proportions = false;
    e.Texte = {QStringLiteral("Lycée Hélène"), QStringLiteral("😀"), QString(),
               QStringLiteral("ligne 4"), QStringLiteral("ligne 5")};
    e.AutorisationTexte = {true, false, true, false, true};
    e.Police = {QStringLiteral("Arial"), QStringLiteral("Times")};
    e.Height = {12, 11, 10, 9, 65535};
    e.Style = {1, 2, 3, 4, 5};
    e.Couleur = {0, 0xFF, 0xFF00, 0xFF0000, -1};
    e.AlignementTexte = at_Droit;
    e.Logo = QByteArray("\x89PNG\0\x01\xFF", 7);
    return e;
}

uint32_t NumeroPrincipal(const TXiEntete &ATable) {
    for (const uint32_t n : ATable)
        if (ATable.GetArticleExistant(n)->OrigineCreation == OCE_Pre_Principal) return n;
    return 0;
}

} // namespace

// Every field, the arrays and the logo's bytes included; the main header too.
TEST(NetEntete, AllerRetour) {
    TBasesEcole b;
    b.Base->XiEntete->Creer(Entete(*b.Base->XiEntete, QStringLiteral("Courrier")));
    TypeEnteteCP vide;
    b.Base->XiEntete->ValeursParDefautDe(vide);
    vide.Libelle = QStringLiteral("Sans logo");
    b.Base->XiEntete->Creer(vide);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base without one gets the main header "Principal" with the table's defaults; one found by
// its origin is kept (whatever its label) and becomes the main header; only checking makes
// nothing; a second run makes nothing.
TEST(NetEntete, EntetePrincipal) {
    TBasesEcole b(false);
    TXiEntete &t = *b.Base->XiEntete;
    b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroEnteteParDefaut(), 0u);

    b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    ASSERT_EQ(t.NombreArticles(), 1);
    const uint32_t n = NumeroPrincipal(t);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t.NumeroEnteteParDefaut(), n);
    TypeEnteteCP attendu;
    t.ValeursParDefautDe(attendu);
    const TypeEnteteCP *e = t.GetArticleExistant(n);
    EXPECT_EQ(e->Libelle, QStringLiteral("Principal"));
    EXPECT_EQ(e->TailleR, attendu.TailleR);
    EXPECT_EQ(e->Height, attendu.Height);
    EXPECT_EQ(e->Style, attendu.Style);

    b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);

    // Read from a file whose main header was renamed: kept, nothing made.
    TBasesEcole source;
    TypeEnteteCP principal =
        *source.Base->XiEntete->GetArticleExistant(NumeroPrincipal(*source.Base->XiEntete));
    principal.Libelle = QStringLiteral("En-tête du lycée");
    source.Base->XiEntete->Modifier(NumeroPrincipal(*source.Base->XiEntete), principal);
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(source.Ecrire()), QString());
    ASSERT_EQ(cible.Base->XiEntete->NombreArticles(), 1);
    const uint32_t lu = cible.Base->XiEntete->NumeroEnteteParDefaut();
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(cible.Base->XiEntete->GetArticleExistant(lu)->Libelle,
              QStringLiteral("En-tête du lycée"));
}

TEST(NetEntete, UnArticleEndommageEstRefuseSousSonTag) {
    TBasesEcole b;
    b.Base->XiEntete->Creer(Entete(*b.Base->XiEntete, QStringLiteral("Courrier")));
    const QByteArray section = Endommager<TypeNetEnteteCP>(b.Ecrire(), QStringLiteral("ENTETE"), 1);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("ENTETE - Canary article non vérifié")))
        << erreurs.toStdString();
    // The main header before it was read.
    EXPECT_EQ(cible.Base->XiEntete->NumeroDeLibelle(QStringLiteral("Principal")),
              cible.Base->XiEntete->NumeroEnteteParDefaut());
}
