#include "stored/cahierdetextes/NetRelationTravailAFaireEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Eleve.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet>
void LireReferences(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                    TypeRelationTravailAFaireEleve &AArticle) {
    const TBaseViVur *b = ANet.BaseViVur();
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, AStocke.IdentEleve, true, &ANet, AErreurs);
    AArticle.NumeroTravailAFaire = TraduireIdentEnNumero(
        b ? b->XiTravailAFaire : nullptr, AStocke.IdentTravailAFaire, true, &ANet, AErreurs);
    AArticle.DateRealisation = AStocke.DateRealisation;
}

} // namespace

void TNetRelationTravailAFaireEleve::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationTravailAFaireEleve &ANet,
    TypeRelationTravailAFaireEleve &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    LireLienExterne(*this, AErreurs, ANet.LienExterne, AArticle.LienExterne);
    AArticle.EstRendu = ANet.EstRendu;
    AArticle.Verrouille = ANet.Verrouille;
    AArticle.EstFaitSelonLEleve = ANet.EstFaitSelonLEleve;
}

void TNetRelationTravailAFaireEleve::ConvertirVersNet(
    TPtr<IErreur> &AErreurs, const TypeRelationTravailAFaireEleve &AArticle,
    TypeNetRelationTravailAFaireEleve &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.IdentTravailAFaire = TraduireNumeroEnIdent(
        b ? b->XiTravailAFaire : nullptr, AArticle.NumeroTravailAFaire, true, this, AErreurs);
    ANet.DateRealisation = AArticle.DateRealisation;
    EcrireLienExterne(*this, AErreurs, AArticle.LienExterne, ANet.LienExterne);
    ANet.EstRendu = AArticle.EstRendu;
    ANet.Verrouille = AArticle.Verrouille;
    ANet.EstFaitSelonLEleve = AArticle.EstFaitSelonLEleve;
}

void TNetRelationTravailAFaireEleveAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationTravailAFaireEleveAvant2017 &ANet,
    TypeRelationTravailAFaireEleve &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    LireLienExterne(*this, AErreurs, ANet.LienExterne, AArticle.LienExterne);
    AArticle.EstRendu = ANet.EstRendu;
    AArticle.Verrouille = ANet.Verrouille;
    AArticle.EstFaitSelonLEleve = false;
}

void TNetRelationTravailAFaireEleveAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationTravailAFaireEleveAvant27 &ANet,
    TypeRelationTravailAFaireEleve &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    AArticle.LienExterne.Initialiser();
    AArticle.EstRendu = false;
    AArticle.Verrouille = false;
}

TNetXi *TInstanciateurRelationTravailAFaireEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetRelationTravailAFaireEleveAvant27>()},
                      {{2017}, ClasseNetXi<TNetRelationTravailAFaireEleveAvant2017>()}},
                     ClasseNetXi<TNetRelationTravailAFaireEleve>()),
        TXiRelationTravailAFaireEleve::ClassType(), QStringLiteral("RELATIONTRAVAILAFAIREELEVE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {11, 0, 0, 0}}}),
        ATaille, AOption, false);
}
