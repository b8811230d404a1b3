#include "stored/classes/NetTrajetSite.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Site.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeTrajetSite, TypeNetTrajetSite> TDescriptionNetTrajetSite::References[2] = {
    {&TypeTrajetSite::NumeroSiteA, &TypeNetTrajetSite::IdentSiteA, TableVuz<&TBaseViVur::XiSite>,
     true},
    {&TypeTrajetSite::NumeroSiteB, &TypeNetTrajetSite::IdentSiteB, TableVuz<&TBaseViVur::XiSite>,
     true}};

TNetXi *TInstanciateurTrajetSite::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetTrajetSite>(), TXiTrajetSite::ClassType(), QStringLiteral("TRAJETSITE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
