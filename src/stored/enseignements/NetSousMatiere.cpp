/*
 * Describes how a sub-subject points to its mother subject and creates the "SOUSMATIERE" table in
 * a given base.
 */
#include "stored/enseignements/NetSousMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

// Pairs the row's mother number with the stored ident, resolved through the base's XiMatiere
// table; the final true makes the reference required.
const TReferenceVuz<TypeSousMatiere, TypeNetSousMatiere> TDescriptionNetSousMatiere::References[1] =
    {{&TypeSousMatiere::NumeroMatiereMere, &TypeNetSousMatiere::IdentMatiereMere,
      TableVuz<&TBaseViVur::XiMatiere>, true}};

TNetXi *TInstanciateurSousMatiere::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetSousMatiere>(), TXiSousMatiere::ClassType(),
                               QStringLiteral("SOUSMATIERE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
