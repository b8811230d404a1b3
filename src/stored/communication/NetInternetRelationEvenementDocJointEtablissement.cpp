/*
 * Maps the link between an establishment document and a published event between its memory record
 * and its stored record, and creates the table that holds it. The two References entries say which
 * number goes with which stored identifier, and in which table of the base the target is found.
 * Instancier hands the class built on that description to the base, with a minimum version that
 * depends on the product.
 */
#include "stored/communication/NetInternetRelationEvenementDocJointEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/InternetEvenement.h"
#include "school/communication/DocJointEtablissement.h"

#include "data/net/NetBase.h"

// The closing true makes a reference required: a link with only one of its two ends has no
// meaning.
const TReferenceVuz<TypeInternetRelationEvenementDocJointEtablissement,
                    TypeNetInternetRelationEvenementDocJointEtablissement>
    TDescriptionNetInternetRelationEvenementDocJointEtablissement::References[2] = {
        {&TypeInternetRelationEvenementDocJointEtablissement::NumeroDocJointEtablissement,
         &TypeNetInternetRelationEvenementDocJointEtablissement::IdentDocJointEtablissement,
         &TableVuz<&TBaseViVur::XiDocJointEtablissement>, true},
        {&TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement,
         &TypeNetInternetRelationEvenementDocJointEtablissement::IdentInternetEvenement,
         &TableVuz<&TBaseViVur::XiInternetEvenement>, true}};

TNetXi *TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier(TNetBase &ABase,
                                                                                 uint32_t ATaille,
                                                                                 uint8_t AOption) {
    // The minimum version follows the product: at version 13, a Dorvane base has passed its
    // threshold of 12 while a Dizudo base is still under its own of 20.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetInternetRelationEvenementDocJointEtablissement>(),
        TXiInternetRelationEvenementDocJointEtablissement::ClassType(),
        QStringLiteral("INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
