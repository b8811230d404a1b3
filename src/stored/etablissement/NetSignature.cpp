#include "stored/etablissement/NetSignature.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Chaines_ClientsServeurs, RS_LibelleSign1, "Signature 1")
TAV_RESSOURCE(Chaines_ClientsServeurs, RS_LibelleSign2, "Signature 2")
TAV_RESSOURCE(Chaines_ClientsServeurs, RS_LibelleSign3, "Signature 3")

namespace {

// Both records have the same fields under the same names.
template <class TDe, class TVers> void CopierSignature(const TDe &ADe, TVers &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Libelle = ADe.Libelle;
    AVers.Logo = ADe.Logo;
}

} // namespace

void TNetSignatureCP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSignatureCP &ANet,
                                         TypeSignatureCP &AArticle, uint8_t) {
    CopierSignature(ANet, AArticle);
}

void TNetSignatureCP::ConvertirVersNet(TPtr<IErreur> &, const TypeSignatureCP &AArticle,
                                       TypeNetSignatureCP &ANet, uint8_t, uint32_t) {
    CopierSignature(AArticle, ANet);
}

void TGestionnaireArticlesInitiauxSignature::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    if (ANombreArticlesAvant != 0 || !b || !b->XiSignature) return;
    TXiSignature &signatures = *b->XiSignature;
    for (const TChaineRessource *libelle :
         {&Chaines_ClientsServeurs_RS_LibelleSign1, &Chaines_ClientsServeurs_RS_LibelleSign2,
          &Chaines_ClientsServeurs_RS_LibelleSign3}) {
        // The row operation of the signature service's creation: a label, no picture.
        TypeSignatureCP s{};
        s.OrigineCreation = OCE_Utilisateur;
        s.Libelle = ChargerChaineRessourceTraduite(*libelle);
        Essayer([&] { return signatures.Creer(s); });
    }
}

TNetXi *TInstanciateurSignature::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const QString tag = QStringLiteral("SIGNATURE");
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetSignature>(), TXiSignature::ClassType(), tag,
                                      {22, 0, 0, 0}, ATaille, AOption, false);
    auto gestionnaire = Creer<TGestionnaireArticlesInitiauxSignature>(ABase.BaseXi(), tag);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiSignature::ClassType(), gestionnaire);
    if (auto *signature = dynamic_cast<TNetSignature *>(net))
        signature->SetGestionnaire(gestionnaire);
    return net;
}
