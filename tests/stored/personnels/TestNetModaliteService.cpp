/*
 * Checks the write and read back of a user's service modality, then the making of the predefined
 * ones.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetModaliteService.h"

#include "school/personnels/ModaliteService.h"

#include <gtest/gtest.h>

TEST(NetModaliteService, AllerRetour) {
    TBasesEcole b;
    b.Base->XiModaliteService->Creer(
        TypeModaliteService{0, OCMS_Utilisateur, u"Quart de temps"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A base without service modalities gets the three, half time first (in table order), each
// with its label, once.
TEST(NetModaliteService, ModalitesPredefiniesDansLeurOrdre) {
    TBasesEcole b(false);
    TXiModaliteService &t = *b.Base->XiModaliteService;
    // The second pass must recognise the rows made by the first: the same three lines are expected
    // both times.
    for (int passage = 0; passage < 2; ++passage) {
        b.Base->TraiterArticlesInitiaux(TXiModaliteService::ClassType(), false);
        QStringList lignes;
        for (const uint32_t n : t.TousLesNumeros()) {
            const TypeModaliteService *m = t.Get(n);
            // Joining the origin's ordinal and the label lets one comparison cover count, order,
            // origin and text.
            lignes.append(QString::number(m->OrigineCreation) + u' ' + m->Libelle);
        }
        EXPECT_EQ(lignes, (QStringList{u"3 MI-TMPS"_qs, u"1 TMPS PLEIN"_qs, u"2 TMPS PART"_qs}));
    }
}
