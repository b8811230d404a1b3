/*
 * Checks how signatures are written and read back, and how the initial ones are made. Bases are
 * built for a chosen version and product, then compared through label lists or through helpers
 * that return an empty string on success.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetSignature.h"

#include "school/etablissement/Signature.h"

#include <gtest/gtest.h>

namespace {

QStringList Libelles(const TXiSignature &ASignatures) {
    QStringList l;
    for (const uint32_t n : ASignatures) l << ASignatures.Get(n)->Libelle;
    return l;
}

} // namespace

// Labels and pictures travel, the main signature's origin too.
TEST(NetSignature, AllerRetour) {
    TBasesEcole b;
    // The length 6 is explicit because the picture holds a zero byte: without it the array would
    // stop after "PNG", at 4 bytes.
    b.Base->XiSignature->Creer(TypeSignatureCP{0, OCE_Pre_Principal, QStringLiteral("Proviseur 😀"),
                                               QByteArray("\x89PNG\0\x01", 6)});
    // This label differs from the first only by the case of its initial, and its picture is empty.
    b.Base->XiSignature->Creer(
        TypeSignatureCP{0, OCE_Utilisateur, QStringLiteral("proviseur 😀"), {}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {21, 0, 0, 0}).Net->Table(QStringLiteral("SIGNATURE")), nullptr);
    EXPECT_NE(
        TBasesEcole(false, {22, 0, 0, 0}, PKV_DORVANE).Net->Table(QStringLiteral("SIGNATURE")),
        nullptr);
}

// A new base gets the three signatures once; a base read with signatures of its own gets none.
TEST(NetSignature, ArticlesInitiaux) {
    TBasesEcole b;
    const QStringList attendus{QStringLiteral("Signature 1"), QStringLiteral("Signature 2"),
                               QStringLiteral("Signature 3")};
    EXPECT_EQ(Libelles(*b.Base->XiSignature), attendus);
    for (const uint32_t n : *b.Base->XiSignature)
        EXPECT_TRUE(b.Base->XiSignature->Get(n)->Logo.isEmpty());
    // The second pass must add nothing: comparing whole lists would catch a duplicate as well as a
    // change of order.
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(Libelles(*b.Base->XiSignature), attendus);

    TBasesEcole cible(false);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetSignatureCP>(
                      QStringLiteral("SIGNATURE"),
                      {TypeNetSignatureCP{4, OCE_Utilisateur, QStringLiteral("CPE"), {}}}))
                  .toStdString(),
              "");
    EXPECT_EQ(Libelles(*cible.Base->XiSignature), QStringList{QStringLiteral("CPE")});
}
