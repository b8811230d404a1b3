#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetDivisionGEP.h"

#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

namespace {

// The fixture's base establishment (not stored yet, the same row in every base) and the
// initial contract.
TypeDivisionGEP Division(const TBasesEcole &AB, const QString &ANom, uint32_t AContrat) {
    return TypeDivisionGEP{0,
                           ANom,
                           27,
                           true,
                           0,
                           true,
                           QStringLiteral("ANFF 😀"),
                           AB.Base->XiEtablissementBase->TousLesNumeros().value(0),
                           AContrat};
}

} // namespace

TEST(NetDivisionGEP, AllerRetour) {
    TBasesEcole b;
    b.Base->XiDivisionGEP->Creer(
        Division(b, QStringLiteral("3E1"), b.Base->XiContrat->NumeroContratInitial()));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A division without contract (the table refuses one, a damaged base may hold it) is saved,
// with the contract's identifier 0 and one writing error, and read back without error.
TEST(NetDivisionGEP, SansContrat) {
    TBasesEcole b;
    const uint32_t n = b.Base->XiDivisionGEP->Creer(
        Division(b, QStringLiteral("3E2"), b.Base->XiContrat->NumeroContratInitial()));
    TypeDivisionGEP sansContrat = *b.Base->XiDivisionGEP->GetArticleExistant(n);
    sansContrat.NumeroContrat = 0;
    b.Base->XiDivisionGEP->ModifierArticle(n, &sansContrat);
    QString ecriture;
    const QByteArray section = b.Ecrire(&ecriture);
    EXPECT_TRUE(ecriture.contains(QStringLiteral("TXiContrat"))) << ecriture.toStdString();
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(section).toStdString(), "");
    const uint32_t lu =
        cible.Base->XiDivisionGEP->NumeroDeIdent(b.Base->XiDivisionGEP->IdentDeNumero(n));
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(cible.Base->XiDivisionGEP->GetArticleExistant(lu)->NumeroContrat, 0u);
    EXPECT_EQ(cible.Base->XiDivisionGEP->GetArticleExistant(lu)->Nom, QStringLiteral("3E2"));
}

// The base establishment is required on reading.
TEST(NetDivisionGEP, SansEtablissementDeBase) {
    TBasesEcole cible(false);
    const TypeNetDivisionGEP d{1, QStringLiteral("3E3"), 1, false, 0, false, QString(), 0, 0};
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetDivisionGEP>(QStringLiteral("DIVISIONGEP"), {d}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEtablissementBase"))) << erreurs.toStdString();
}
