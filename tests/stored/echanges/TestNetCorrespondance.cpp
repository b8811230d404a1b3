#include "stored/NetBaseEcoleEssai.h"

#include "stored/echanges/NetCorrespondance.h"

#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/echanges/Correspondance.h"

#include <gtest/gtest.h>

// The sibling's identifier names a row of the table of its genre: a subject and a room of
// the base here.
TEST(NetCorrespondance, AllerRetour) {
    TBasesEcole b;
    const uint32_t matiere =
        b.Base->XiMatiere->IdentDeNumero(b.Base->XiMatiere->TousLesNumeros().first());
    const uint32_t salle =
        b.Base->XiSalle->IdentDeNumero(b.Base->XiSalle->TousLesNumeros().first());
    b.Base->XiCorrespondance->Creer(TypeCorrespondance{0, matiere, QStringLiteral("MATHS"),
                                                       QStringLiteral("Maths 😀"), MatiereTav});
    b.Base->XiCorrespondance->Creer(
        TypeCorrespondance{0, salle, QStringLiteral("B12"), QString(), SalleTav});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The sibling's identifier names no row of this base: it is read as it stands, without a
// reference error, and written back the same.
TEST(NetCorrespondance, IdentifiantDuProduitVoisinCopie) {
    TBasesEcole cible(false);
    const TypeNetCorrespondance c{1, 987654, QStringLiteral("DUPONT"), QStringLiteral("Jean"),
                                  ProfTav};
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetCorrespondance>(QStringLiteral("CORRESPONDANCE"), {c})),
        QString());
    const TCardinalDynArray n = cible.Base->XiCorrespondance->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeCorrespondance *lu = cible.Base->XiCorrespondance->GetArticleExistant(n.first());
    EXPECT_EQ(lu->IdentDVN, 987654u);
    EXPECT_EQ(lu->Genre, ProfTav);
    const QByteArray table = TableDeSection(cible.Ecrire(), QStringLiteral("CORRESPONDANCE"));
    EXPECT_TRUE(table.contains(OctetsEnregistrement(c))) << table.toHex().toStdString();
}
