#include "stored/communication/NetInternetActualiteChoix.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/InternetActualite.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

TAV_RESSOURCE(NetInternetActualiteChoix, RS_CreeeParConvertisseur,
              "la relation est créée par le convertisseur")

const TReferenceVuz<TypeInternetActualiteChoix, TypeNetInternetActualiteChoix>
    TDescriptionNetInternetActualiteChoix::References[1] = {
        {&TypeInternetActualiteChoix::NumeroInternetActualiteContenu,
         &TypeNetInternetActualiteChoix::IdentInternetActualiteContenu,
         &TableVuz<&TBaseViVur::XiInternetActualiteContenu>, true}};

void TNetInternetActualiteChoixAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteChoixAvant2017 &ANet,
    TypeInternetActualiteChoix &, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    const TypeActualiteChoixAvant2017 choix{
        TraduireIdentEnNumero(b ? b->XiInternetActualite : nullptr, ANet.IdentInternetActualite,
                              true, this, AErreurs),
        ANet.Texte, ANet.Rang};
    if (const auto c = FHandoff.Convertisseur(*this)) c->AjouterChoix(choix);
    AErreurs = Creer<TErreurAbandonLectureArticle>(
        ChargerChaineRessourceTraduite(NetInternetActualiteChoix_RS_CreeeParConvertisseur));
}

TPtr<IErreur> TNetInternetActualiteChoixAvant2017::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
    AjouterErreurFille(TNetViVurTypeAncien::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

TNetXi *TInstanciateurInternetActualiteChoix::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetInternetActualiteChoixAvant2017>()}},
                     ClasseNetXi<TNetInternetActualiteChoix>()),
        TXiInternetActualiteChoix::ClassType(), QStringLiteral("INTERNETACTUALITECHOIX"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
