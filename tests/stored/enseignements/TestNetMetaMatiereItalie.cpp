/*
 * Checks the storage of the code given to a group of subjects for a stream and a level: a round
 * trip, a record with one missing reference, and the absence of the table at version 25. The
 * levels must be created in the second base before the record is built, since it takes the
 * identifier of one.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetMetaMatiereItalie.h"

#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/MetaMatiereItalie.h"
#include "school/etablissement/Filiere.h"

#include <gtest/gtest.h>

// A code per stream and level round-trips; the three references are required.
TEST(NetMetaMatiereItalie, AllerRetourEtReferences) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t meta = e.XiMetaMatiere->TousLesNumeros().value(0);
    const uint32_t filiere = PremiereFiliere(e);
    const uint32_t niveau = e.XiNiveau->NumeroNiveau3EME();
    e.XiMetaMatiereItalie->Creer(
        TypeMetaMatiereItalie{0, meta, filiere, niveau, QStringLiteral("IT😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false, {26, 0, 0, 0});
    // The levels are made by their stored table's manager.
    cible.Base->TraiterArticlesInitiaux(TXiNiveau::ClassType(), false);
    // Only the stream is 0, the group and the level being valid, so the text "IDENT = 0" must
    // appear exactly once.
    const TypeNetMetaMatiereItalie r{
        1, cible.Base->XiMetaMatiere->IdentDeNumero(PremiereMetaMatiere(*cible.Base)), 0,
        cible.Base->XiNiveau->IdentDeNumero(cible.Base->XiNiveau->NumeroNiveau3EME()),
        QStringLiteral("X")};
    const QString erreurs =
        cible.Lire(FichierAncien(QStringLiteral("METAMATIEREITALIE"), QList{r}));
    EXPECT_EQ(erreurs.count(QStringLiteral("IDENT = 0")), 1) << erreurs.toStdString();
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(QStringLiteral("METAMATIEREITALIE")),
              nullptr);
}
