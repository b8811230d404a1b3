/*
 * Converts assignment modes between file and memory and creates their table together with its
 * predefined entries. The conversions are plain copies that report no error. The manager only
 * passes its settings to a shared base class, which holds the logic. Instancier creates the table
 * first, then declares the manager for it.
 */
#include "stored/personnels/NetModaliteAffectation.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetModaliteAffectation::ConvertirDepuisNet(TPtr<IErreur> &,
                                                 const TypeNetModaliteAffectation &ANet,
                                                 TypeModaliteAffectation &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetModaliteAffectation::ConvertirVersNet(TPtr<IErreur> &,
                                               const TypeModaliteAffectation &AArticle,
                                               TypeNetModaliteAffectation &ANet, uint8_t,
                                               uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

// Hands the base class the table name, the member that leads to the index, the two predefined
// origins and the function that gives their labels. Another predefined mode needs its origin in
// this list and a label from that function.
TGestionnaireArticlesInitiauxModaliteAffectation::TGestionnaireArticlesInitiauxModaliteAffectation(
    TBaseXi *ABase)
    : TGestionnaireLibellesPredefinis(ABase, QStringLiteral("MODALITEAFFECTATION"),
                                      &TBaseViVur::XiModaliteAffectation,
                                      {OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement},
                                      &LibelleOrigineCreationModaliteAffectation) {}

TNetXi *TInstanciateurModaliteAffectation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetModaliteAffectation>(), TXiModaliteAffectation::ClassType(),
        QStringLiteral("MODALITEAFFECTATION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    // The manager is built on the same base as the table and declared under the same index class.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiModaliteAffectation::ClassType(),
        Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(ABase.BaseXi()));
    return net;
}
