/*
 * Defines the link from a sub-family to its family and creates the table object. The name is
 * copied by the description's template, while the family goes through the reference entry below.
 */
#include "stored/familles/NetSousFamille.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/Famille.h"

#include "data/net/NetBase.h"

// Pairs the article's family number with the row's identifier, through the family table; the final
// true makes the family required.
const TReferenceVuz<TypeSousFamille, TypeNetSousFamille> TDescriptionNetSousFamille::References[1] =
    {{&TypeSousFamille::NumeroFamille, &TypeNetSousFamille::IdentFamille,
      TableVuz<&TBaseViVur::XiFamille>, true}};

TNetXi *TInstanciateurSousFamille::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetSousFamille>(), TXiSousFamille::ClassType(), QStringLiteral("SOUSFAMILLE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {9, 0, 0, 0}}}),
        ATaille, AOption, false);
}
