/*
 * Reads two replacement requests from a hand-made file, one whose cancellation exists and one
 * whose cancellation does not, then checks the fields of the first. The cancellation is created
 * beforehand with a chosen identifier so that the rows can name it directly.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetInfosDemandeRemplacement.h"

#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include <gtest/gtest.h>

// A replacement request names its cancellation and teacher (required) and the letter sent
// (optional), under the requests' tag.
TEST(NetInfosDemandeRemplacement, References) {
    const QString tag = QStringLiteral("DEMANDEREMPLACEMENT");
    TBasesEcole cible;
    TypeAnnulationCours a{};
    // Identifier 30 is fixed here because the first row names it; 31 is left without a
    // cancellation for the second.
    a.Ident = 30;
    const uint32_t annulation = cible.Base->XiAnnulationCours->CreerArticle(&a);
    const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    const uint32_t identProf = cible.Base->XiProfesseur->IdentDeNumero(prof);
    // In order, each row gives its identifier, cancellation, week 12, teacher, exclusion flag and
    // letter. Both have letter 0, yet only the missing cancellation 31 is looked for in the
    // report.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetInfosDemandeRemplacement>(
        tag, {TypeNetInfosDemandeRemplacement{1, 30, 12, identProf, true, 0},
              TypeNetInfosDemandeRemplacement{2, 31, 12, identProf, false, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiAnnulationCours - IDENT = 31")))
        << erreurs.toStdString();
    const uint32_t n = cible.Base->XiInfosDemandeRemplacement->NumeroDeIdent(1);
    ASSERT_NE(n, 0u);
    const TypeInfosDemandeRemplacement *d =
        cible.Base->XiInfosDemandeRemplacement->GetArticleExistant(n);
    // The stored 30 has become the number returned at creation; the two need not be equal.
    EXPECT_EQ(d->NumeroAnnulation, annulation);
    EXPECT_EQ(d->NumeroProfesseur, prof);
    EXPECT_EQ(d->SemaineRemplacement, 12u);
    EXPECT_TRUE(d->EstProfesseurExclu);
    EXPECT_EQ(d->NumeroLettreEnvoyee, 0u);
    // Version 19 has no such table.
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}).Net->Table(tag), nullptr);
}
