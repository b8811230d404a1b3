#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetNomenclatureMetaMatiereItalie.h"

#include "school/cours/MetaMatiere.h"
#include "school/enseignements/NomenclatureMetaMatiereItalie.h"
#include "school/etablissement/GenreEtablissement.h"

#include <gtest/gtest.h>

// A code per group of subjects and kind of establishment; stored from 26; a row of no kind of
// establishment is still read, the reference reported.
TEST(NetNomenclatureMetaMatiereItalie, AllerRetourEtReferences) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t groupe = e.XiMetaMatiere->TousLesNumeros().value(0);
    e.XiNomenclatureMetaMatiereItalie->Creer(TypeNomenclatureMetaMatiereItalie{
        0, groupe, e.XiGenreEtablissement->TousLesNumeros().first(), QStringLiteral("IT-01 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    const QString tag = QStringLiteral("NOMENCLATUREMETAMATIEREITALIE");
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(tag), nullptr);

    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetNomenclatureMetaMatiereItalie>(
        tag, {{1, cible.Base->XiMetaMatiere->IdentDeNumero(groupe), 0, QStringLiteral("X")}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiGenreEtablissement - IDENT = 0")))
        << erreurs.toStdString();
}
