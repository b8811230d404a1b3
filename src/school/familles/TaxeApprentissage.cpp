/*
 * Stores the apprenticeship tax by company and year, and merges or tests single tax records. The
 * unique index on company and year finds one year's tax and also lists all those of a company,
 * while a second index lists those of a collector. The two static functions work on records alone
 * and touch no table.
 */
#include "school/familles/TaxeApprentissage.h"

#include "data/tables/references/Referencement.h"
#include "school/etablissement/CollecteurTaxeApprentissage.h"
#include "school/familles/Entreprise.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeTaxe = TypeTaxeApprentissage;

// Fills gaps without overwriting. A target with amount 0, headcount 12 and no collector, completed
// from 150, 30 and collector 4, ends with 150, 12 and 4. Its Ident is left as it was.
void TypeTaxeApprentissage::CompleterDepuis(TypeTaxeApprentissage &ACible,
                                            const TypeTaxeApprentissage &ASource) {
    ACible.NumeroEntreprise = ASource.NumeroEntreprise;
    ACible.Annee = ASource.Annee;
    if (ACible.Montant == 0 && ASource.Montant > 0) ACible.Montant = ASource.Montant;
    if (ACible.Effectif == 0 && ASource.Effectif >= 1) ACible.Effectif = ASource.Effectif;
    // The source needs no test here: copying 0 over 0 changes nothing.
    if (ACible.NumeroCollecteurTaxeApprentissage == 0)
        ACible.NumeroCollecteurTaxeApprentissage = ASource.NumeroCollecteurTaxeApprentissage;
}

bool TypeTaxeApprentissage::EstVide(const TypeTaxeApprentissage &ATaxe) {
    // A negative amount or headcount counts as none.
    return ATaxe.Montant <= 0 && ATaxe.Effectif < 1 && ATaxe.NumeroCollecteurTaxeApprentissage == 0;
}

TXiTaxeApprentissage_Base::TXiTaxeApprentissage_Base(TXiCollecteurTaxeApprentissage &ACollecteurs,
                                                     TXiEntreprise &AEntreprises)
    : TXiClientServeur(u"TXiTaxeApprentissage"_s), FCollecteurs(ACollecteurs),
      FEntreprises(AEntreprises) {
    // The exclamation mark reverses the year, so a company's taxes for 2021, 2022 and 2023 come
    // out as 2023, 2022, 2021.
    FIndexEntrepriseAnnee = CreerIndex(true, {u"NumeroEntreprise"_s, u"!Annee"_s});
    FIndexAnnee =
        CreerIndex(false, {u"Annee"_s, u"NumeroEntreprise"_s, u"Montant"_s, u"Effectif"_s});
    FIndexCollecteur = CreerIndex(false, {u"NumeroCollecteurTaxeApprentissage"_s});
    Referencements().ProposerIndex(*FIndexEntrepriseAnnee);
    Referencements().ProposerIndex(*FIndexCollecteur);
}

void TXiTaxeApprentissage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The collector may be 0, the company may not.
    DeclarerReferencement({u"NumeroCollecteurTaxeApprentissage"_s}, &FCollecteurs, true);
    DeclarerReferencement({u"NumeroEntreprise"_s}, &FEntreprises, false);
}

uint32_t TXiTaxeApprentissage::NumeroDeTaxe(uint32_t AEntreprise, int32_t AAnnee) const {
    // Only the two fields of the index need values; the rest of the key stays zeroed and takes no
    // part in the search.
    TypeTaxe cle{};
    cle.NumeroEntreprise = AEntreprise;
    cle.Annee = AAnnee;
    return FIndexEntrepriseAnnee->NumeroDeCle(&cle);
}

TCardinalDynArray TXiTaxeApprentissage::TaxesDeCollecteur(uint32_t ACollecteur) const {
    return NumerosDeChamp(*FIndexCollecteur, &TypeTaxe::NumeroCollecteurTaxeApprentissage,
                          ACollecteur);
}

TCardinalDynArray TXiTaxeApprentissage::TaxesDEntreprise(uint32_t AEntreprise) const {
    // Matches on the company alone, the first of the two index fields, and so keeps the reversed
    // year order.
    return NumerosDeChamp(*FIndexEntrepriseAnnee, &TypeTaxe::NumeroEntreprise, AEntreprise, 1);
}
