#include "stored/communication/NetInternetActualite.h"

#include "stored/socle/AuteurPublicationVuz.h"
#include "stored/socle/ChoixForme.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetInternetActualite, RS_SansConvertisseur,
              "%s : %d contenus d'actualités non repris, convertisseur %s absent")

namespace {

// The fields every layout holds alike.
template <class TNet>
void LireCommunActualite(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                         TypeInternetActualite &AArticle) {
    const TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroCategorie = TraduireIdentEnNumero(b ? b->XiInternetCategorie : nullptr,
                                                     ANet.IdentCategorie, true, &ATable, AErreurs);
    AArticle.Titre = ANet.Titre;
    AArticle.DateCreation = ANet.DateCreation;
    AArticle.DateDePublicationDebut = ANet.DateDePublicationDebut;
    AArticle.DateDePublicationFin = ANet.DateDePublicationFin;
    AArticle.InfoPubliee = ANet.InfoPubliee;
}

} // namespace

template <class TNet> void TNetInternetActualiteAncien<TNet>::TransmettreContenu(const TNet &ANet) {
    TPtr<IConvertisseurActualiteAvant2017> c;
    if (this->Convertisseurs())
        Supports<IConvertisseurActualiteAvant2017>(
            this->Convertisseurs()->Get(QString::fromUtf16(KNomConvertisseurActualiteAvant2017)),
            c);
    if (!c) {
        ++FSansConvertisseur;
        return;
    }
    c->AjouterDonneeActualite(
        TypeDonneeActualite{ANet.Ident, ANet.GenreReponse, ANet.Texte, ANet.TailleReponse});
}

template <class TNet>
TPtr<IErreur> TNetInternetActualiteAncien<TNet>::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    if (FSansConvertisseur)
        AjouterErreurDeserialisation(
            this, erreurs,
            Format(ChargerChaineRessourceTraduite(NetInternetActualite_RS_SansConvertisseur),
                   this->Tag(), FSansConvertisseur,
                   QString::fromUtf16(KNomConvertisseurActualiteAvant2017)));
    FSansConvertisseur = 0;
    AjouterErreurFille(
        TNetViVurTypeAncien<TypeInternetActualite, TNet>::TraiterConvertisseursPostTable(),
        erreurs);
    return erreurs;
}

template class TNetInternetActualiteAncien<TypeNetInternetActualiteAvant2017>;
template class TNetInternetActualiteAncien<TypeNetInternetActualiteAvant27>;
template class TNetInternetActualiteAncien<TypeNetInternetActualiteAvant26>;

void TNetInternetActualite::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetInternetActualite &ANet,
                                               TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurPublicationVuz(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = ANet.ReponseAnonyme;
    AArticle.AliasDestinataires = ANet.AliasDestinataires;
}

void TNetInternetActualite::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeInternetActualite &AArticle,
                                             TypeNetInternetActualite &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentCategorie = TraduireNumeroEnIdent(b ? b->XiInternetCategorie : nullptr,
                                                AArticle.NumeroCategorie, true, this, AErreurs);
    ANet.Titre = AArticle.Titre;
    ANet.DateCreation = AArticle.DateCreation;
    ANet.DateDePublicationDebut = AArticle.DateDePublicationDebut;
    ANet.DateDePublicationFin = AArticle.DateDePublicationFin;
    ANet.InfoPubliee = AArticle.InfoPubliee;
    ANet.ReponseAnonyme = AArticle.ReponseAnonyme;
    ANet.AliasDestinataires = AArticle.AliasDestinataires;
    EcrireAuteurPublicationVuz(*this, AErreurs, AArticle, ANet);
}

void TNetInternetActualiteAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteAvant2017 &ANet,
    TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurPublicationVuz(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = ANet.ReponseAnonyme;
    AArticle.AliasDestinataires.clear();
    TransmettreContenu(ANet);
}

void TNetInternetActualiteAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetInternetActualiteAvant27 &ANet,
                                                      TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurPublicationAvant27Vuz(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = ANet.ReponseAnonyme;
    AArticle.AliasDestinataires.clear();
    TransmettreContenu(ANet);
}

void TNetInternetActualiteAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetInternetActualiteAvant26 &ANet,
                                                      TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurPublicationAvant27Vuz(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = false;
    AArticle.AliasDestinataires.clear();
    TransmettreContenu(ANet);
}

TNetXi *TInstanciateurInternetActualite::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetInternetActualiteAvant26>()},
                      {{27}, ClasseNetXi<TNetInternetActualiteAvant27>()},
                      {{2017}, ClasseNetXi<TNetInternetActualiteAvant2017>()}},
                     ClasseNetXi<TNetInternetActualite>()),
        TXiInternetActualite::ClassType(), QStringLiteral("INTERNETACTUALITE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
