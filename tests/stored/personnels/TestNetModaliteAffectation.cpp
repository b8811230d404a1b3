#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetModaliteAffectation.h"

#include "school/personnels/ModaliteAffectation.h"

#include <gtest/gtest.h>

TEST(NetModaliteAffectation, OctetsEtAllerRetour) {
    const TypeNetModaliteAffectation n{0x01020304, OCMA_Pre_Remplacement, u"REMPLACEME"_qs};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCMA_Pre_Remplacement)) +
               OctetsChaine(u"REMPLACEME"_qs))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    b.Base->XiModaliteAffectation->Creer(
        TypeModaliteAffectation{0, OCMA_Utilisateur, u"Détachement 😀"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A user's row labelled "POSTE DEF" becomes the predefined one (its origin given) and no
// second one is made; the replacement is made; a second run makes nothing; only checking
// neither makes nor changes a row.
TEST(NetModaliteAffectation, ModalitesPredefinies) {
    TBasesEcole b(false);
    TXiModaliteAffectation &t = *b.Base->XiModaliteAffectation;
    const uint32_t poste = t.Creer(TypeModaliteAffectation{0, OCMA_Utilisateur, u"POSTE DEF"_qs});
    b.Base->TraiterArticlesInitiaux(TXiModaliteAffectation::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.Get(poste)->OrigineCreation, OCMA_Utilisateur);
    for (int passage = 0; passage < 2; ++passage) {
        b.Base->TraiterArticlesInitiaux(TXiModaliteAffectation::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 2);
        EXPECT_EQ(t.NumeroDeOrigineCreation(OCMA_Pre_PosteDefinitif), poste);
        const uint32_t remplacement = t.NumeroDeOrigineCreation(OCMA_Pre_Remplacement);
        ASSERT_NE(remplacement, 0u);
        EXPECT_EQ(t.Get(remplacement)->Libelle, u"REMPLACEME"_qs);
    }
}
