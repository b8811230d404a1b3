/*
 * Stores the links between establishment documents and news contents, and takes in older links
 * that pointed at the news item itself. A current row is mapped by translating its two references.
 * An older row has its document and item translated to in-memory numbers, is handed to the shared
 * converter and is then abandoned. The converter's error is collected after the table, together
 * with the base class's.
 */
#include "stored/communication/NetInternetRelationActualiteDocJointEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

TAV_RESSOURCE(NetInternetRelationActualiteDocJointEtablissement, RS_CreeeParConvertisseur,
              "la relation est créée par le convertisseur")

const TReferenceVuz<TypeInternetRelationActualiteDocJointEtablissement,
                    TypeNetInternetRelationActualiteDocJointEtablissement>
    TDescriptionNetInternetRelationActualiteDocJointEtablissement::References[2] = {
        {&TypeInternetRelationActualiteDocJointEtablissement::NumeroDocJointEtablissement,
         &TypeNetInternetRelationActualiteDocJointEtablissement::IdentDocJointEtablissement,
         &TableVuz<&TBaseViVur::XiDocJointEtablissement>, true},
        {&TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualiteContenu,
         &TypeNetInternetRelationActualiteDocJointEtablissement::IdentInternetActualiteContenu,
         &TableVuz<&TBaseViVur::XiInternetActualiteContenu>, true}};

// The target article stays untouched and its parameter unnamed: an older row knows the item but
// not which content the document belongs to, and the current record requires a content.
void TNetInternetRelationActualiteDocJointEtablissementAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs,
    const TypeNetInternetRelationActualiteDocJointEtablissementAvant2017 &ANet,
    TypeInternetRelationActualiteDocJointEtablissement &, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    // Both identifiers are translated here, so the converter receives in-memory numbers and not
    // stored identifiers. The braces fix the order: the document is translated first, then the
    // item. A null base gives a null table to each translation.
    const TypeRelationActualiteDocJointEtablissementAvant2017 doc{
        TraduireIdentEnNumero(b ? b->XiDocJointEtablissement : nullptr,
                              ANet.IdentDocJointEtablissement, true, this, AErreurs),
        TraduireIdentEnNumero(b ? b->XiInternetActualite : nullptr, ANet.IdentInternetActualite,
                              true, this, AErreurs)};
    if (const auto c = FHandoff.Convertisseur(*this)) c->AjouterDocJoint(doc);
    // Reached by every older row, even one handed over successfully: the abandonment is how the
    // row is kept out of this table.
    AErreurs = Creer<TErreurAbandonLectureArticle>(ChargerChaineRessourceTraduite(
        NetInternetRelationActualiteDocJointEtablissement_RS_CreeeParConvertisseur));
}

TPtr<IErreur>
TNetInternetRelationActualiteDocJointEtablissementAvant2017::TraiterConvertisseursPostTable() {
    // The converter's error comes first and the base class's is added to it, so the base class
    // step runs even when the converter reported something.
    TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
    AjouterErreurFille(TNetViVurTypeAncien::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

TNetXi *TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier(TNetBase &ABase,
                                                                                 uint32_t ATaille,
                                                                                 uint8_t AOption) {
    // A base at 2016 is read with the older row class and one at 2017 with the current class. The
    // minimum version is a separate matter, looked up by product.
    return ABase.CreerNetTable(
        ChoisirForme(
            ABase.VersionBase(),
            {{{2017}, ClasseNetXi<TNetInternetRelationActualiteDocJointEtablissementAvant2017>()}},
            ClasseNetXi<TNetInternetRelationActualiteDocJointEtablissement>()),
        TXiInternetRelationActualiteDocJointEtablissement::ClassType(),
        QStringLiteral("INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
