/*
 * Reads two old-format progression records into a base of version 27 and checks both outcomes in
 * one pass. The level and the subject are found or made in the target first, because the records
 * refer to them by ident. One record is complete and must arrive field by field; the other names
 * no subject and must be reported.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetProgression.h"

#include "school/cahierdetextes/Progression.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

// A progression of a base below 2017 is not published; its level and subject are required.
TEST(NetProgression, FormeAvant2017EtReferencesRequises) {
    const QString tag = QStringLiteral("PROGRESSION");
    TBasesEcole cible(true, {27, 0, 0, 0});
    TypeMatiere m;
    cible.Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("HG");
    const uint32_t matiere = cible.Base->XiMatiere->Creer(m);
    const uint32_t niveau = cible.Base->XiNiveau->GetNumeroNiveauPredefini(2);
    const TypeNetProgressionAvant2017 r{4,
                                        QStringLiteral("Repères 😀"),
                                        cible.Base->XiNiveau->IdentDeNumero(niveau),
                                        cible.Base->XiMatiere->IdentDeNumero(matiere),
                                        QStringLiteral("BO n°11"),
                                        true};
    // Record 5 repeats the valid level of record 4 and gives subject ident 0, so the missing
    // subject is what the reading has to report.
    const TypeNetProgressionAvant2017 sansMatiere{5,    QStringLiteral("X"), r.IdentNiveau, 0, {},
                                                  false};
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetProgressionAvant2017>(tag, {r, sansMatiere}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiMatiere"))) << erreurs.toStdString();
    const uint32_t lu = cible.Base->XiProgression->NumeroDeIdent(4);
    ASSERT_NE(lu, 0u);
    const TypeProgression *p = cible.Base->XiProgression->GetArticleExistant(lu);
    EXPECT_EQ(p->Titre, QStringLiteral("Repères 😀"));
    EXPECT_EQ(p->NumeroNiveau, niveau);
    EXPECT_EQ(p->NumeroMatiere, matiere);
    EXPECT_EQ(p->ReferenceBO, QStringLiteral("BO n°11"));
    EXPECT_TRUE(p->EstPublic);
    // The old record carries no value for this field, so it reads as false even though EstPublic
    // is true.
    EXPECT_FALSE(p->Publication);
}
