/*
 * Defines the references of the two apprenticeship tax layouts and picks the layout when the table
 * is created. The current one links a company and a collector, the older one a company only.
 */
#include "stored/familles/NetTaxeApprentissage.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/CollecteurTaxeApprentissage.h"
#include "school/familles/Entreprise.h"

#include "data/net/NetBase.h"

// The final flag of an entry tells whether the reference is required: true for the company, false
// for the collector.
const TReferenceVuz<TypeTaxeApprentissage, TypeNetTaxeApprentissage>
    TDescriptionNetTaxeApprentissage::References[2] = {
        {&TypeTaxeApprentissage::NumeroEntreprise, &TypeNetTaxeApprentissage::IdentEntreprise,
         TableVuz<&TBaseViVur::XiEntreprise>, true},
        {&TypeTaxeApprentissage::NumeroCollecteurTaxeApprentissage,
         &TypeNetTaxeApprentissage::IdentCollecteurTaxeApprentissage,
         TableVuz<&TBaseViVur::XiCollecteurTaxeApprentissage>, false}};

// The older row has no collector member to point to, so that field is set in this description's
// CopierValeurs instead.
const TReferenceVuz<TypeTaxeApprentissage, TypeNetTaxeApprentissageAvant26_0_0>
    TDescriptionNetTaxeApprentissageAvant26::References[1] = {
        {&TypeTaxeApprentissage::NumeroEntreprise,
         &TypeNetTaxeApprentissageAvant26_0_0::IdentEntreprise, TableVuz<&TBaseViVur::XiEntreprise>,
         true}};

TNetXi *TInstanciateurTaxeApprentissage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    // The table starts at 25 and the layout changes at 26, so a base at 25 gets the older adapter
    // and one at 26 the current one.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetTaxeApprentissageAvant26_0_0>()}},
                     ClasseNetXi<TNetTaxeApprentissage>()),
        TXiTaxeApprentissage::ClassType(), QStringLiteral("TAXEAPPRENTISSAGE"),
        TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
