/*
 * Checks the stored form of dossier places: the round trip, the exact bytes of a record, the
 * narrowing of its enumerations on reading, and the filling of an empty table with predefined
 * places. Stored records go in through a file the test builds and are then looked up by
 * identifier; the predefined places come from the base's initial-rows step.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetLieuDossier.h"

#include "school/viescolaire/LieuDossier.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString KTagLieuDossier = QStringLiteral("LIEUDOSSIER");

// Flattens the table to origin/genre/name entries in number order, so one comparison checks
// content, order and count together.
QString LieuxDossier(const TXiLieuDossier &ATable) {
    QStringList r;
    for (const uint32_t n : ATable.TousLesNumeros()) {
        const TypeLieuDossier &l = *ATable.GetArticleExistant(n);
        r.append(QStringLiteral("%1/%2/%3")
                     .arg(int(l.OrigineCreation))
                     .arg(int(l.GenreLieu))
                     .arg(l.Nom));
    }
    return r.join(u'|');
}

} // namespace

TEST(NetLieuDossier, AllerRetour) {
    TBasesEcole b;
    b.Base->XiLieuDossier->Creer(
        TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, QStringLiteral("Atelier 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Both enumerations on 32 bits; only their low byte is read.
TEST(NetLieuDossier, Octets) {
    const TypeNetLieuDossier l{3, OCLD_Expl_Stage_Lycee, LD_DirIzirorar, QStringLiteral("N")};
    EXPECT_EQ(OctetsEnregistrement(l).toHex().toStdString(),
              (OctetsU32(3) + OctetsU32(OCLD_Expl_Stage_Lycee) + OctetsU32(LD_DirIzirorar) +
               OctetsChaine(QStringLiteral("N")))
                  .toHex()
                  .toStdString());
    TBasesEcole cible(false);
    // 257 is 0x101, whose low byte 1 is LD_DirIzirorar; the 0x0300 added to the origin lies above
    // its low byte and must vanish likewise.
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetLieuDossier>(
                      KTagLieuDossier, {{7, 0x0300 | OCLD_Expl_DirIzirorar_Gymnase, 257,
                                         QStringLiteral("Gymnase B")}}))
                  .toStdString(),
              "");
    const TXiLieuDossier &t = *cible.Base->XiLieuDossier;
    const uint32_t n = t.NumeroDeIdent(7);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t.GetArticleExistant(n)->GenreLieu, LD_DirIzirorar);
    EXPECT_EQ(t.GetArticleExistant(n)->OrigineCreation, OCLD_Expl_DirIzirorar_Gymnase);
    // A table that held a place gets none of the defaults.
    EXPECT_EQ(t.NombreArticles(), 1);
}

// An empty table gets the nine places, the school-life ones first, each with its origin;
// nothing on a second run.
TEST(NetLieuDossier, LieuxPredefinis) {
    TBasesEcole b(false);
    // The text is compared after the second pass, so a place added twice would show as an extra
    // entry.
    for (int passe = 0; passe < 2; ++passe)
        b.Base->TraiterArticlesInitiaux(TXiLieuDossier::ClassType(), false);
    EXPECT_EQ(LieuxDossier(*b.Base->XiLieuDossier).toStdString(),
              "1/1/L'établissement|2/1/Cours de récréation|3/1/Salle de classe|4/1/Gymnase|"
              "5/1/Salle de retenue|6/1/Maison|7/0/Au collège|8/0/Au lycée|9/0/En entreprise");
}
