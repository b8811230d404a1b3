/*
 * Stores readers' answers and takes in those of older bases, whose rows lack the two links the
 * current record requires. Current rows are mapped through References. Older rows are handed one
 * by one to a shared converter and then abandoned, and once the table is done the converter's
 * error is collected with the base class's own.
 */
#include "stored/communication/NetInternetActualiteReponse.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

TAV_RESSOURCE(NetInternetActualiteReponse, RS_RecreeeParConvertisseur,
              "la réponse est recréée par le convertisseur")

const TReferenceVuz<TypeInternetActualiteReponse, TypeNetInternetActualiteReponse>
    TDescriptionNetInternetActualiteReponse::References[2] = {
        {&TypeInternetActualiteReponse::NumeroInternetActualiteContenu,
         &TypeNetInternetActualiteReponse::IdentInternetActualiteContenu,
         &TableVuz<&TBaseViVur::XiInternetActualiteContenu>, true},
        {&TypeInternetActualiteReponse::NumeroInternetRelationActualitePublicIndividu,
         &TypeNetInternetActualiteReponse::IdentInternetRelationActualitePublicIndividu,
         &TableVuz<&TBaseViVur::XiInternetRelationActualitePublicIndividu>, true}};

// The article parameter is unnamed because nothing is filled in: the older row has no content or
// reader to give it.
void TNetInternetActualiteReponseAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteReponseAvant2017 &ANet,
    TypeInternetActualiteReponse &, uint8_t) {
    // The stored identifier is passed untranslated, since it is the key under which the older
    // reader rows hand over their half.
    if (const auto c = FHandoff.Convertisseur(*this))
        c->AjouterReponse(ANet.Ident, TypeReponseAvant2017{ANet.DateReponse, ANet.ReponseEnumere,
                                                           ANet.TexteReponse});
    // Set whether or not a converter was obtained, so no older row ends up as an article of this
    // table.
    AErreurs = Creer<TErreurAbandonLectureArticle>(
        ChargerChaineRessourceTraduite(NetInternetActualiteReponse_RS_RecreeeParConvertisseur));
}

TPtr<IErreur> TNetInternetActualiteReponseAvant2017::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
    AjouterErreurFille(TNetViVurTypeAncien::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

TNetXi *TInstanciateurInternetActualiteReponse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // A base at version 2016 gets the older row class, one at 2017 the current class.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetInternetActualiteReponseAvant2017>()}},
                     ClasseNetXi<TNetInternetActualiteReponse>()),
        TXiInternetActualiteReponse::ClassType(), QStringLiteral("INTERNETACTUALITEREPONSE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
