#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetNiveau.h"

#include "school/classes/Niveau.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerNiveau(TBaseEcoleEssai &B, const QString &ALibelle, TypeNote ABareme) {
    TypeNiveau n;
    B.XiNiveau->ValeursParDefautDe(n);
    n.Libelle = ALibelle;
    n.TexteInformatif = QStringLiteral("Année d'approfondissement 😀");
    n.PublierTexteInformatif = true;
    n.NombreMaxDemandeFamille = {3, 7};
    n.BaremeNotation = ABareme;
    return B.XiNiveau->Creer(n);
}

} // namespace

TEST(NetNiveau, AllerRetour) {
    TBasesEcole b;
    CreerNiveau(*b.Base, QStringLiteral("Prépa"), 10);
    CreerNiveau(*b.Base, QStringLiteral("BTS"), 100);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// Before 2017 the scale was not stored: the base's default one is taken.
TEST(NetNiveau, AvantDeuxMilleDixSeptLeBaremeEstCeluiDeLaBase) {
    TypeNetNiveauDizudoAvant2017 ancien{};
    ancien.Ident = 7;
    ancien.Libelle = QStringLiteral("Prépa");
    ancien.TexteInformatif = QStringLiteral("texte");
    ancien.NombreMaxDemandeFamille = {2, 4};
    TBasesEcole cible(false, {2016, 0, 3, 0});
    cible.Base->ParametresSelonPays.BaremeNotationParDefaut = 20;
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetNiveauDizudoAvant2017>(QStringLiteral("NIVEAU"), {ancien}));
    EXPECT_EQ(erreurs, QString());
    const uint32_t n = cible.Base->XiNiveau->NumeroNiveauDeLibelle(QStringLiteral("Prépa"));
    ASSERT_NE(n, 0u);
    const TypeNiveau *niveau = cible.Base->XiNiveau->GetArticleExistant(n);
    EXPECT_EQ(niveau->Ident, 7u);
    EXPECT_EQ(niveau->TexteInformatif, QStringLiteral("texte"));
    EXPECT_EQ(niveau->NombreMaxDemandeFamille[1], 4);
    EXPECT_EQ(niveau->BaremeNotation, 20.0);
}

// The predefined levels of a new base: found by origin, else by label (the user's "3EME"
// becomes the predefined one), else made when the country imposes them; only checking keeps
// the numbers found and makes nothing; a second run makes nothing.
TEST(NetNiveau, NiveauxPredefinis) {
    TBasesEcole b(false);
    TXiNiveau &t = *b.Base->XiNiveau;
    b.Base->ParametresSelonPays.NiveauxParDefaut = TypeOriginesCreationNiveau{
        OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_CM2};
    const uint32_t troisieme = CreerNiveau(*b.Base, QStringLiteral("3EME"), 20);

    b.Base->TraiterArticlesInitiaux(TXiNiveau::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetOrigineCreation(troisieme), OCN_Utilisateur);
    EXPECT_EQ(t.GetNumeroNiveauPredefini(4), troisieme);
    EXPECT_EQ(t.GetNumeroNiveauPredefini(1), 0u);

    b.Base->TraiterArticlesInitiaux(TXiNiveau::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 5);
    EXPECT_EQ(t.GetOrigineCreation(troisieme), OCN_Pre_3EME);
    EXPECT_EQ(t.GetNumeroNiveauPredefini(4), troisieme);
    EXPECT_EQ(t.GetLibelle(t.GetNumeroNiveauPredefini(1)), QStringLiteral("6EME"));
    // "CM2" is the 15th kind, of origin 16.
    EXPECT_EQ(t.GetNumeroNiveauPredefini(15), t.NumeroNiveauDOrigine(OCN_Pre_CM2));
    EXPECT_NE(t.GetNumeroNiveauPredefini(15), 0u);
    // Not imposed: looked up, never made.
    EXPECT_EQ(t.NumeroNiveauDOrigine(OCN_Pre_2ND), 0u);

    b.Base->TraiterArticlesInitiaux(TXiNiveau::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 5);
}
