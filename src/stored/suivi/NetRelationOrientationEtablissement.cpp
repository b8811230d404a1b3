/*
 * Describes the two links that make up a row, one to an orientation and one to an establishment,
 * and registers the table. The linked tables are named by member pointers into TBaseViVur, so they
 * are resolved from a base at run time and not fixed here.
 */
#include "stored/suivi/NetRelationOrientationEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Etablissement.h"
#include "school/suivi/Orientation.h"

#include "data/net/NetBase.h"

// Both links are required. Within an entry the article member, the record member and the table
// must speak of the same thing: an orientation number paired with IdentEtablissement would still
// compile, as both idents are uint32_t.
const TReferenceVuz<TypeRelationOrientationEtablissement, TypeNetRelationOrientationEtablissement>
    TDescriptionNetRelationOrientationEtablissement::References[2] = {
        {&TypeRelationOrientationEtablissement::NumeroOrientation,
         &TypeNetRelationOrientationEtablissement::IdentOrientation,
         &TableVuz<&TBaseViVur::XiOrientation>, true},
        {&TypeRelationOrientationEtablissement::NumeroEtablissement,
         &TypeNetRelationOrientationEtablissement::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissement>, true}};

TNetXi *TInstanciateurRelationOrientationEtablissement::Instancier(TNetBase &ABase,
                                                                   uint32_t ATaille,
                                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationOrientationEtablissement>(),
                               TXiRelationOrientationEtablissement::ClassType(),
                               QStringLiteral("RELATIONORIENTATIONETABLISSEMENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
