/*
 * Checks that internship kinds survive being written and read back, that the predefined ones
 * cannot be modified after reading, and that a new base receives them in a fixed order. Predefined
 * kinds are found by their origin, the user's kind by its identifier, since its number may differ
 * between two bases.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetTypeDeStage.h"

#include "school/stages/TypeDeStage.h"

#include <gtest/gtest.h>

// The predefined kinds and a user's travel; read back, the predefined ones are locked again and
// the user's is not.
TEST(NetTypeDeStage, AllerRetourEtVerrous) {
    TBasesEcole b;
    const uint32_t decouverte = b.Base->XiTypeDeStage->Creer(
        TypeTypeDeStage{0, OCTDS_Utilisateur, QStringLiteral("Découverte 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    TXiTypeDeStage &t = *cible.Base->XiTypeDeStage;
    // Three predefined kinds and the user's one make 4; a predefined kind added twice would give
    // more.
    EXPECT_EQ(t.NombreArticles(), 4);
    for (const auto o :
         {OCTDS_Pre_DomaineProfessionnel, OCTDS_Pre_Ouvrier, OCTDS_Pre_EnEntreprise}) {
        ASSERT_NE(t.NumeroDeOrigine(o), 0u) << int(o);
        EXPECT_FALSE(t.EstModifiable(t.NumeroDeOrigine(o))) << int(o);
    }
    EXPECT_TRUE(t.EstModifiable(t.NumeroDeIdent(b.Base->XiTypeDeStage->IdentDeNumero(decouverte))));

    // PKV_DORVANE gains the table at version 10, and PKV_TAV lacks it at 19.
    for (const auto &[version, produit, stockee] :
         {std::tuple{TypeVersion{19, 0, 0, 0}, PKV_TAV, false},
          std::tuple{TypeVersion{9, 0, 0, 0}, PKV_DORVANE, false},
          std::tuple{TypeVersion{10, 0, 0, 0}, PKV_DORVANE, true}}) {
        TBasesEcole v(true, version, produit);
        EXPECT_EQ(v.Net->Table(QStringLiteral("TYPEDESTAGE")) != nullptr, stockee)
            << version.Numeros[0];
    }
}

// A new base gets the three kinds once, in their order, with their labels.
TEST(NetTypeDeStage, ArticlesInitiaux) {
    TBasesEcole b;
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    TXiTypeDeStage &t = *b.Base->XiTypeDeStage;
    QStringList libelles;
    // Walking the table gives its numbers in its own order, so comparing the whole list checks the
    // order, the labels and the absence of duplicates at once.
    for (const uint32_t n : t) libelles << t.Get(n)->Libelle;
    EXPECT_EQ(libelles, (QStringList{QStringLiteral("Domaine professionnel"),
                                     QStringLiteral("Ouvrier"), QStringLiteral("En entreprise")}));
    EXPECT_EQ(t.NumeroTypeEnEntreprise(), t.NumeroDeOrigine(OCTDS_Pre_EnEntreprise));
}
