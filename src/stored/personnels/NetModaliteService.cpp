#include "stored/personnels/NetModaliteService.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetModaliteService::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetModaliteService &ANet,
                                             TypeModaliteService &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetModaliteService::ConvertirVersNet(TPtr<IErreur> &, const TypeModaliteService &AArticle,
                                           TypeNetModaliteService &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

TGestionnaireArticlesInitiauxModaliteService::TGestionnaireArticlesInitiauxModaliteService(
    TBaseXi *ABase)
    : TGestionnaireLibellesPredefinis(
          ABase, QStringLiteral("MODALITESERVICE"), &TBaseViVur::XiModaliteService,
          {OCMS_Pre_MiTemps, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage},
          &LibelleOrigineCreationModaliteService) {}

TNetXi *TInstanciateurModaliteService::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetModaliteService>(), TXiModaliteService::ClassType(),
                            QStringLiteral("MODALITESERVICE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {12, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiModaliteService::ClassType(),
        Creer<TGestionnaireArticlesInitiauxModaliteService>(ABase.BaseXi()));
    return net;
}
