/*
 * Checks individual projects in three ways: a round trip in the current layout, the making of the
 * predefined projects, and the reading of three older layouts. For the older layouts, a target
 * base is built at the matching version, loaded with handwritten rows, and its projects are looked
 * up by their file identifier. The predefined projects are made by explicit calls to
 * TraiterArticlesInitiaux, on bases built with false so that the table starts empty.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetProjetIndividuel.h"

#include "school/PaysDistributionEssai.h"

#include "school/suivi/ProjetIndividuel.h"

#include <gtest/gtest.h>

namespace {

const QString KTagProjetIndividuel = QStringLiteral("PROJETINDIVIDUEL");

// Number 0 means that no project has this identifier; it is turned into null here and never
// reaches GetArticleExistant.
const TypeProjetIndividuel *ProjetLu(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiProjetIndividuel->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiProjetIndividuel->GetArticleExistant(n) : nullptr;
}

} // namespace

// A user's project travels with every field; the predefined ones with theirs.
TEST(NetProjetIndividuel, AllerRetour) {
    TBasesEcole b;
    TypeProjetIndividuel p = b.Base->XiProjetIndividuel->Defaut();
    p.Libelle = QStringLiteral("Projet d'accueil 😀");
    p.Code = QStringLiteral("PAE");
    // Older layouts without this field read as true, so false shows that the value really came
    // through the file.
    p.PublicationBulletin = false;
    b.Base->XiProjetIndividuel->Creer(p);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new base gets the nine national projects, protected, once; only checking makes none; in
// Italy three more. A project found by its origin keeps its label.
TEST(NetProjetIndividuel, ProjetsPredefinis) {
    {
        TBasesEcole b(false);
        TXiProjetIndividuel &t = *b.Base->XiProjetIndividuel;
        // With true the call only checks, so the empty table must still hold 0 rows.
        b.Base->TraiterArticlesInitiaux(TXiProjetIndividuel::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        TypeProjetIndividuel pai = t.Defaut();
        pai.Libelle = QStringLiteral("Accueil individualisé");
        // This project carries a predefined origin under a label of its own. The run must find it
        // by origin and make only the other eight, which gives 9 rows, not 10; the second pass
        // then finds all nine and adds none.
        pai.OrigineCreation = OCPrI_PAI;
        const uint32_t numeroPai = t.Creer(pai);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiProjetIndividuel::ClassType(), false);
            EXPECT_EQ(t.NombreArticles(), 9) << passe;
        }
        EXPECT_EQ(t.NumeroDeOrigine(OCPrI_PAI), numeroPai);
        EXPECT_EQ(t.GetLibelle(numeroPai), QStringLiteral("Accueil individualisé"));
        EXPECT_TRUE(t.EstProtege(numeroPai));
        const uint32_t ctr = t.NumeroDeOrigine(OCPrI_CTR);
        ASSERT_NE(ctr, 0u);
        EXPECT_EQ(t.GetArticleExistant(ctr)->Libelle, QStringLiteral("Contrat de réussite"));
        EXPECT_EQ(t.GetArticleExistant(ctr)->Code, QStringLiteral("CTR"));
        EXPECT_TRUE(t.EstProtege(ctr));
        // A predefined project may have no code: this one is expected to be empty, unlike "CTR"
        // above.
        EXPECT_EQ(t.GetArticleExistant(t.NumeroDeOrigine(OCPrI_PAS))->Code, QString());
        // Number 0 means absent: this origin belongs to the Italian projects, tested in the next
        // block.
        EXPECT_EQ(t.NumeroDeOrigine(OCPrI_DSA), 0u);
    }
    {
        TBasesEcole b(false);
        // The country has to be set before the initial rows are made, because it decides which
        // ones are added: 9 national and 3 more give 12.
        DefinirPaysDistribution(*b.Base, ITALIE);
        b.Base->TraiterArticlesInitiaux(TXiProjetIndividuel::ClassType(), false);
        const uint32_t dsa = b.Base->XiProjetIndividuel->NumeroDeOrigine(OCPrI_DSA);
        ASSERT_NE(dsa, 0u);
        EXPECT_EQ(b.Base->XiProjetIndividuel->GetArticleExistant(dsa)->Code, QStringLiteral("50"));
        EXPECT_EQ(b.Base->XiProjetIndividuel->NombreArticles(), 12);
    }
}

// The older layouts: below 26 the three old origins, a label "PAP", "PAS" or "PPRE" giving its
// own, an unknown origin the user's with an error; the code from the origin below 27; the
// report-card printing a new project's below 2017.
TEST(NetProjetIndividuel, FormesAnciennes) {
    {
        // Row 1 gets its origin from the old value 1. Rows 2 and 3 both hold 2, but only the label
        // "PAP" is recognised: "ppre" in lower case does not match, so that project stays the
        // user's. Row 4 holds 7, which is reported and also becomes the user's.
        TBasesEcole cible(false, {25, 0, 0, 0});
        const QString erreurs = cible.Lire(FichierAncien<TypeNetProjetIndividuelAvant26>(
            KTagProjetIndividuel, {{1, QStringLiteral("PPS"), 1},
                                   {2, QStringLiteral("PAP"), 2},
                                   {3, QStringLiteral("ppre"), 2},
                                   {4, QStringLiteral("Autre"), 7}}));
        EXPECT_TRUE(erreurs.contains(QStringLiteral("origine inconnue 7")))
            << erreurs.toStdString();
        const struct {
            uint32_t ident;
            TypeOrigineCreationProjetIndividuel origine;
            // This layout has no code, so the expected one follows from the origin: "PPS" for
            // OCPrI_PPS, empty for a user's project.
            const char *code;
        } cas[] = {{1, OCPrI_PPS, "PPS"},
                   {2, OCPrI_PAP, "PAP"},
                   {3, OCPrI_Utilisateur, ""},
                   {4, OCPrI_Utilisateur, ""}};
        for (const auto &c : cas) {
            const TypeProjetIndividuel *p = ProjetLu(cible, c.ident);
            ASSERT_NE(p, nullptr) << c.ident;
            EXPECT_EQ(p->OrigineCreation, c.origine) << c.ident;
            EXPECT_EQ(p->Code, QString::fromUtf8(c.code)) << c.ident;
            EXPECT_TRUE(p->PublicationBulletin) << c.ident;
        }
    }
    {
        // The label is "Projet" here, so the code "PPRE" can only have come from the origin.
        TBasesEcole cible(false, {26, 0, 0, 0});
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetProjetIndividuelAvant27>(
                          KTagProjetIndividuel, {{1, QStringLiteral("Projet"), OCPrI_PPRE}}))
                      .toStdString(),
                  "");
        ASSERT_NE(ProjetLu(cible, 1), nullptr);
        EXPECT_EQ(ProjetLu(cible, 1)->Code, QStringLiteral("PPRE"));
    }
    {
        // A user's origin would give an empty code, so "X1" proves that this layout carries the
        // code itself. It has no report-card field, and the project reads as true.
        TBasesEcole cible(false, {27, 0, 0, 0});
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetProjetIndividuelAvant2017>(
                          KTagProjetIndividuel,
                          {{1, QStringLiteral("Projet"), OCPrI_Utilisateur, QStringLiteral("X1")}}))
                      .toStdString(),
                  "");
        ASSERT_NE(ProjetLu(cible, 1), nullptr);
        EXPECT_EQ(ProjetLu(cible, 1)->Code, QStringLiteral("X1"));
        EXPECT_TRUE(ProjetLu(cible, 1)->PublicationBulletin);
    }
    // At version 24 the table is not stored at all, so there is no layout to read.
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(KTagProjetIndividuel), nullptr);
}
