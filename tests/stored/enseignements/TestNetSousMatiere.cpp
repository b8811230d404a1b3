/*
 * Checks that a sub-subject keeps its link to its subject when written and read back, then that a
 * record without a subject is reported when read into another base.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetSousMatiere.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/SousMatiere.h"

#include <gtest/gtest.h>

// A sub-subject names its mother subject (required).
TEST(NetSousMatiere, AllerRetourEtMatiereRequise) {
    TBasesEcole b;
    TypeMatiere m;
    b.Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("FRANC");
    // The inner Creer runs first, as the sub-subject needs the subject's number.
    b.Base->XiSousMatiere->Creer(
        TypeSousMatiere{0, b.Base->XiMatiere->Creer(m), QStringLiteral("Orthographe 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TBasesEcole cible(false);
    // The 0 after the identifier 1 is the absent subject.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetSousMatiere>(
        QStringLiteral("SOUSMATIERE"), {TypeNetSousMatiere{1, 0, QStringLiteral("X")}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiMatiere"))) << erreurs.toStdString();
}
