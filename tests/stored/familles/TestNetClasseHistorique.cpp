/*
 * Checks that past classes keep their level through a file, and that a bad level reference is
 * reported without stopping the read. In memory a class holds the level's number, while the stored
 * record holds its identifier.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetClasseHistorique.h"

#include "school/classes/Niveau.h"
#include "school/familles/ClasseHistorique.h"

#include <gtest/gtest.h>

TEST(NetClasseHistorique, AllerRetour) {
    TBasesEcole b;
    TXiNiveau &niveaux = *b.Base->XiNiveau;
    b.Base->XiClasseHistorique->Creer(
        TypeClasseHistorique{0, QStringLiteral("3e B 2019"), niveaux.NumeroNiveau3EME()});
    b.Base->XiClasseHistorique->Creer(
        TypeClasseHistorique{0, QStringLiteral("CM2 école Jaurès"), niveaux.NumeroNiveauCM2()});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// The level is required: a record naming none, or a level the file does not hold, is
// reported and the next record is still read.
TEST(NetClasseHistorique, NiveauManquantSignale) {
    TBasesEcole source;
    const QByteArray niveaux = TableDeSection(source.Ecrire(), QStringLiteral("NIVEAU"));
    // The record stores an identifier, so the level's number is converted first.
    const uint32_t identTroisieme =
        source.Base->XiNiveau->IdentDeNumero(source.Base->XiNiveau->NumeroNiveau3EME());
    // The built file holds only the class table, so the level table of the source is put in for
    // identifier 3 to resolve.
    const QByteArray section = RemplacerTable(
        FichierAncien<TypeNetClasseHistorique>(QStringLiteral("CLASSEHISTORIQUE"),
                                               {{1, QStringLiteral("sans niveau"), 0},
                                                {2, QStringLiteral("niveau inconnu"), 999999},
                                                {3, QStringLiteral("3e A"), identTroisieme}}),
        QStringLiteral("NIVEAU"), niveaux);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("CLASSEHISTORIQUE"))) << erreurs.toStdString();
    const TXiClasseHistorique &t = *cible.Base->XiClasseHistorique;
    const TCardinalDynArray lus = t.TousLesNumeros();
    // The two faulty records are kept too, so the good one is at index 2; the assertion guards
    // that access.
    ASSERT_EQ(lus.size(), 3);
    EXPECT_EQ(t.GetArticleExistant(lus[2])->NumeroNiveau, cible.Base->XiNiveau->NumeroNiveau3EME());
}
