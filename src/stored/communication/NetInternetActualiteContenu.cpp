/*
 * Ties a stored content to the news item it belongs to and sets up the table through which
 * contents pass. The reference entry pairs the stored identifier with the in-memory number and
 * says which table translates one into the other.
 */
#include "stored/communication/NetInternetActualiteContenu.h"

#include "school/communication/InternetActualite.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeInternetActualiteContenu, TypeNetInternetActualiteContenu>
    TDescriptionNetInternetActualiteContenu::References[1] = {
        {&TypeInternetActualiteContenu::NumeroActualite,
         &TypeNetInternetActualiteContenu::IdentActualite,
         &TableVuz<&TBaseViVur::XiInternetActualite>, true}};

TNetXi *TInstanciateurInternetActualiteContenu::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // One row class serves whatever version the base has, so no layout is chosen here, and the
    // minimum version does not depend on ABase.Produit().
    return ABase.CreerNetTable(ClasseNetXi<TNetInternetActualiteContenu>(),
                               TXiInternetActualiteContenu::ClassType(),
                               QStringLiteral("INTERNETACTUALITECONTENU"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
