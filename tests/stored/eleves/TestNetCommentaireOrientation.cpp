/*
 * Writes and reads back two orientation comments, then compares the bytes of one record with those
 * built by hand.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetCommentaireOrientation.h"

#include "school/eleves/CommentaireOrientation.h"

#include <gtest/gtest.h>

TEST(NetCommentaireOrientation, AllerRetourEtOctets) {
    TBasesEcole b;
    b.Base->XiCommentaireOrientation->Creer(
        TypeCommentaireOrientation{0, QStringLiteral("Avis très favorable 😀")});
    b.Base->XiCommentaireOrientation->Creer(
        TypeCommentaireOrientation{0, QStringLiteral("Réservé")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // The record is its identifier on four bytes followed by its text, with nothing between or
    // after.
    EXPECT_EQ(OctetsEnregistrement(TypeNetCommentaireOrientation{3, QStringLiteral("C")})
                  .toHex()
                  .toStdString(),
              (OctetsU32(3) + OctetsChaine(QStringLiteral("C"))).toHex().toStdString());
}
