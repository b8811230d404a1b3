/*
 * Sends an apprenticeship tax row through a full write and read, then feeds a record of the older
 * layout to a base of version 25. The company has to exist in the base before the tax row that
 * refers to it, in both halves of the test.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetTaxeApprentissage.h"

#include "school/etablissement/CollecteurTaxeApprentissage.h"
#include "school/familles/Entreprise.h"
#include "school/familles/TaxeApprentissage.h"

#include <gtest/gtest.h>

namespace {

// The defaults are filled in before the name, since filling them afterwards could overwrite it.
// Returns the number of the new row.
uint32_t EntrepriseTaxe(TBaseEcoleEssai &ABase) {
    TypeEntreprise e;
    ABase.XiEntreprise->ValeursParDefautDe(e);
    e.RaisonSociale = QStringLiteral("Menuiserie");
    return ABase.XiEntreprise->Creer(e);
}

} // namespace

// The company (required) and the collector (optional) travel; below 26 there is no collector.
TEST(NetTaxeApprentissage, AllerRetourEtFormeAvant26) {
    TBasesEcole b;
    TypeTaxeApprentissage t{};
    t.NumeroEntreprise = EntrepriseTaxe(*b.Base);
    t.Annee = 2024;
    t.Montant = 1250.5;
    t.Effectif = 12;
    t.NumeroCollecteurTaxeApprentissage = b.Base->XiCollecteurTaxeApprentissage->Creer(
        TypeCollecteurTaxeApprentissage{0, QStringLiteral("Chambre 😀")});
    b.Base->XiTaxeApprentissage->Creer(t);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(true, {25, 0, 0, 0});
    // The old record names its company by ident, so the target needs that company before the read,
    // or the required link would find nothing.
    const uint32_t entreprise = EntrepriseTaxe(*cible.Base);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetTaxeApprentissageAvant26_0_0>(
                      QStringLiteral("TAXEAPPRENTISSAGE"),
                      {{4, cible.Base->XiEntreprise->IdentDeNumero(entreprise), 2015, 300, 5}}))
                  .toStdString(),
              "");
    // The row is found by the ident 4 written in the record; 0 would mean that it was not read,
    // and the assertion stops before the row is used.
    const uint32_t n = cible.Base->XiTaxeApprentissage->NumeroDeIdent(4);
    ASSERT_NE(n, 0u);
    const TypeTaxeApprentissage *lu = cible.Base->XiTaxeApprentissage->GetArticleExistant(n);
    EXPECT_EQ(lu->NumeroEntreprise, entreprise);
    EXPECT_EQ(lu->Annee, 2015);
    EXPECT_EQ(lu->NumeroCollecteurTaxeApprentissage, 0u);
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(QStringLiteral("TAXEAPPRENTISSAGE")),
              nullptr);
}
