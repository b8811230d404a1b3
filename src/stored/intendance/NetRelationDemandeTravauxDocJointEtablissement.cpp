/*
 * Defines the two references of the link between a work request and an attached document, and
 * creates its table. Reading and writing are left to TNetRelationVuz, which works from the array
 * below. Each entry ties a number of the article to an identifier of the row, and names the table
 * that translates one into the other.
 */
#include "stored/intendance/NetRelationDemandeTravauxDocJointEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/DocJointEtablissement.h"
#include "school/intendance/DemandeTravaux.h"

#include "data/net/NetBase.h"

// Both entries end with true, which makes them required: a link has no meaning with one side
// missing.
const TReferenceVuz<TypeRelationDemandeTravauxDocJointEtablissement,
                    TypeNetRelationDemandeTravauxDocJointEtablissement>
    TDescriptionNetRelationDemandeTravauxDocJointEtablissement::References[2] = {
        {&TypeRelationDemandeTravauxDocJointEtablissement::NumeroDemandeTravaux,
         &TypeNetRelationDemandeTravauxDocJointEtablissement::IdentDemandeTravaux,
         &TableVuz<&TBaseViVur::XiDemandeTravaux>, true},
        {&TypeRelationDemandeTravauxDocJointEtablissement::NumeroDocJointEtablissement,
         &TypeNetRelationDemandeTravauxDocJointEtablissement::IdentDocJointEtablissement,
         &TableVuz<&TBaseViVur::XiDocJointEtablissement>, true}};

TNetXi *TInstanciateurRelationDemandeTravauxDocJointEtablissement::Instancier(TNetBase &ABase,
                                                                              uint32_t ATaille,
                                                                              uint8_t AOption) {
    // There is a single layout, so the version decides only whether the table is stored: 2016
    // falls below the bound, 2017 meets it.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationDemandeTravauxDocJointEtablissement>(),
                               TXiRelationDemandeTravauxDocJointEtablissement::ClassType(),
                               QStringLiteral("RELATIONDEMANDETRAVAUXDOCJOINTETABLISSEMENT"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
