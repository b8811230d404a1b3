/*
 * Checks the commitments: the exact bytes of a record, the round trip, and the making of the five
 * predefined ones. These are made on request by TraiterArticlesInitiaux, or after a read, and a
 * predefined record is looked up by its origin. The tests start from bases built with false, which
 * hold no commitment yet.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetEngagement.h"

#include "school/familles/Engagement.h"

#include <gtest/gtest.h>

namespace {

QStringList CodesEngagement(const TBasesEcole &AB) {
    QStringList r;
    for (const uint32_t n : AB.Base->XiEngagement->TousLesNumeros())
        r.append(AB.Base->XiEngagement->GetArticleExistant(n)->Code);
    return r;
}

// The order matters: the lists are compared element by element with what CodesEngagement returns.
const QStringList CinqCodesEngagement{QStringLiteral("C"), QStringLiteral("V"), QStringLiteral("A"),
                                      QStringLiteral("E"), QStringLiteral("S")};

} // namespace

// The expected layout is a 32-bit identifier, one byte for the origin (here 4), then the code and
// the label. Both sides are turned to hexadecimal so that a failure can be read.
TEST(NetEngagement, OctetsEtAllerRetour) {
    const TypeNetEngagement e{7, tOCEMembreComiteEducation, QStringLiteral("E"),
                              QStringLiteral("Comité")};
    EXPECT_EQ(OctetsEnregistrement(e).toHex().toStdString(),
              (OctetsU32(7) + QByteArray(1, char(4)) + OctetsChaine(QStringLiteral("E")) +
               OctetsChaine(QStringLiteral("Comité")))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiEngagement->Creer(
        TypeEngagement{0, tOCEAutre, QStringLiteral("X"), QStringLiteral("Tutorat 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The five predefined commitments in the order of their origins, once; only the missing one
// is made again; "Autre" never; only checking makes nothing.
TEST(NetEngagement, EngagementsParDefaut) {
    TBasesEcole b(false);
    // The class type limits the work to commitments, and true asks for a check only, so the count
    // stays at 0.
    b.Base->TraiterArticlesInitiaux(TXiEngagement::ClassType(), true);
    EXPECT_EQ(b.Base->XiEngagement->NombreArticles(), 0);
    b.Base->TraiterArticlesInitiaux(TXiEngagement::ClassType(), false);
    EXPECT_EQ(CodesEngagement(b), CinqCodesEngagement);
    // A number of 0 means that no record has this origin.
    EXPECT_EQ(b.Base->XiEngagement->NumeroDOrigine(tOCEAutre), 0u);
    const TypeEngagement *delegue =
        b.Base->XiEngagement->GetArticleExistant(b.Base->XiEngagement->NumeroDelegueDeClasse());
    EXPECT_EQ(delegue->Libelle, QStringLiteral("Délégué de classe"));
    b.Base->TraiterArticlesInitiaux(TXiEngagement::ClassType(), false);
    EXPECT_EQ(b.Base->XiEngagement->NombreArticles(), 5);
    const uint32_t sport = b.Base->XiEngagement->NumeroDOrigine(tOCEMembreAssociationSportive);
    // Removing one leaves four, so the next pass must bring the count back to five. Looking the
    // origin up again proves that the removed one returned, which the count alone would not.
    b.Base->XiEngagement->Supprimer({sport});
    b.Base->TraiterArticlesInitiaux(TXiEngagement::ClassType(), false);
    EXPECT_EQ(b.Base->XiEngagement->NombreArticles(), 5);
    EXPECT_NE(b.Base->XiEngagement->NumeroDOrigine(tOCEMembreAssociationSportive), 0u);
}

// Stored from 25.0.0; an older base still gets the commitments once read.
TEST(NetEngagement, DepuisLaVersion25) {
    TBasesEcole b24(false, {24, 9, 0, 0});
    EXPECT_EQ(b24.Net->Table(QStringLiteral("ENGAGEMENT")), nullptr);
    // Even an empty section runs the step that makes the commitments, although this version has no
    // table for them.
    EXPECT_EQ(b24.Lire({}).toStdString(), "");
    EXPECT_EQ(CodesEngagement(b24), CinqCodesEngagement);
    TBasesEcole b25(false, {25, 0, 0, 0});
    EXPECT_NE(b25.Net->Table(QStringLiteral("ENGAGEMENT")), nullptr);
}
