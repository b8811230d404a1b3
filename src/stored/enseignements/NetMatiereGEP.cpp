#include "stored/enseignements/NetMatiereGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/EtablissementBase.h"

#include "data/net/NetBase.h"

namespace {

// The fields of both layouts.
template <class TNet>
void LireMatiereGEP(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                    TypeMatiereGEP &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.CodeSTS = ANet.CodeSTS;
    AArticle.CodeGestion = ANet.CodeGestion;
    AArticle.Libelle = ANet.Libelle;
    AArticle.LibelleLong = ANet.LibelleLong;
    AArticle.Traite = ANet.Traite;
    AArticle.NumeroEtablissementBase = TraduireIdentEnNumero(
        b ? b->XiEtablissementBase : nullptr, ANet.IdentEtablissement, true, &ATable, AErreurs);
}

} // namespace

void TNetMatiereGEP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMatiereGEP &ANet,
                                        TypeMatiereGEP &AArticle, uint8_t) {
    LireMatiereGEP(*this, AErreurs, ANet, AArticle);
    AArticle.MatiereETP = ANet.MatiereETP;
    AArticle.CodeMatiereNationale = ANet.CodeMatiereNationale;
}

void TNetMatiereGEP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMatiereGEP &AArticle,
                                      TypeNetMatiereGEP &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.CodeSTS = AArticle.CodeSTS;
    ANet.CodeGestion = AArticle.CodeGestion;
    ANet.Libelle = AArticle.Libelle;
    ANet.LibelleLong = AArticle.LibelleLong;
    ANet.Traite = AArticle.Traite;
    ANet.MatiereETP = AArticle.MatiereETP;
    ANet.CodeMatiereNationale = AArticle.CodeMatiereNationale;
    ANet.IdentEtablissement =
        TraduireNumeroEnIdent(b ? b->XiEtablissementBase : nullptr,
                              AArticle.NumeroEtablissementBase, true, this, AErreurs);
}

void TNetMatiereGEPAvant2700::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetMatiereGEPAvant2700 &ANet,
                                                 TypeMatiereGEP &AArticle, uint8_t) {
    LireMatiereGEP(*this, AErreurs, ANet, AArticle);
}

TNetXi *TInstanciateurMatiereGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27, 0, 0, 0}, ClasseNetXi<TNetMatiereGEPAvant2700>()}},
                     ClasseNetXi<TNetMatiereGEP>()),
        TXiMatiereGEP::ClassType(), QStringLiteral("MATIEREGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
