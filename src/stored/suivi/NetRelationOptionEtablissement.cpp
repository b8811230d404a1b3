/*
 * Describes the two links that make up a row, one to a speciality's option and one to an
 * establishment, and registers the table. The rows carry no other data, so the link table is all
 * this relation adds to the shared conversion.
 */
#include "stored/suivi/NetRelationOptionEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Etablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"

#include "data/net/NetBase.h"

// Both links are required, as the final true says. The option is reached through
// XiRelationSpecialiteOption, so the ident stored is that of the speciality and option pair, not
// of the option alone.
const TReferenceVuz<TypeRelationOptionEtablissement, TypeNetRelationOptionEtablissement>
    TDescriptionNetRelationOptionEtablissement::References[2] = {
        {&TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
         &TypeNetRelationOptionEtablissement::IdentRelationSpecialiteOption,
         &TableVuz<&TBaseViVur::XiRelationSpecialiteOption>, true},
        {&TypeRelationOptionEtablissement::NumeroEtablissement,
         &TypeNetRelationOptionEtablissement::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissement>, true}};

TNetXi *TInstanciateurRelationOptionEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationOptionEtablissement>(),
                               TXiRelationOptionEtablissement::ClassType(),
                               QStringLiteral("RELATIONOPTIONETABLISSEMENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
