/*
 * Checks the sub-items in two ways: a round trip through the current layout, then a read of two
 * hand-made records in the layout used before 2017, where a Boolean has to be turned into an
 * origin of creation.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetSousItem.h"

#include "school/notation/SousItem.h"

#include <gtest/gtest.h>

// A sub-item without competence travels; below 2017 a sub-item the official bulletin refers to
// comes from the national resources, the others from the user.
TEST(NetSousItem, AllerRetourEtFormeAvant2017) {
    TBasesEcole b;
    b.Base->XiSousItem->Creer(TypeSousItem{0, 0, QStringLiteral("Lire à voix haute 😀"),
                                           QStringLiteral("L1"), 1, QStringLiteral("ID-1"),
                                           OCCOM_BO});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // Versions run from 27 to 2017, so a base of version 27.0 still reads the older layout.
    TBasesEcole cible(false, {27, 0, 0, 0});
    TypeNetSousItemAvant2017 bo{};
    bo.Ident = 1;
    bo.Libelle = QStringLiteral("Écrire");
    bo.Ordre = 1;
    bo.IdSousItem = QStringLiteral("A");
    bo.EstReferenceParBO = true;
    bo.NumeroProfesseur = 7;
    // Copied from the first record and given its own identifier, label, order and code; the
    // reference flag is then the difference that decides the origin.
    TypeNetSousItemAvant2017 utilisateur = bo;
    utilisateur.Ident = 2;
    utilisateur.Libelle = QStringLiteral("Compter");
    utilisateur.Ordre = 2;
    utilisateur.IdSousItem = QStringLiteral("B");
    utilisateur.EstReferenceParBO = false;
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetSousItemAvant2017>(QStringLiteral("SOUSITEM"),
                                                                {bo, utilisateur}))
                  .toStdString(),
              "");
    // Record 1, with the flag set, must give OCCOM_EDUSCOL, and record 2, without it,
    // OCCOM_Utilisateur.
    for (const auto &[ident, origine] :
         {std::pair{1u, OCCOM_EDUSCOL}, std::pair{2u, OCCOM_Utilisateur}}) {
        const uint32_t n = cible.Base->XiSousItem->NumeroDeIdent(ident);
        ASSERT_NE(n, 0u) << ident;
        EXPECT_EQ(cible.Base->XiSousItem->GetArticleExistant(n)->OrigineCreation, origine);
    }
}
