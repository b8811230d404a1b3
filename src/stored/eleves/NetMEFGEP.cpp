#include "stored/eleves/NetMEFGEP.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The fields every layout has: the statistical grouping optional.
template <class TNet>
void LireMEFGEP(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeMEFGEP &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.CodeSTS = ANet.CodeSTS;
    AArticle.Formation = ANet.Formation;
    AArticle.Specialite = ANet.Specialite;
    AArticle.Libelle = ANet.Libelle;
    AArticle.LibelleLong = ANet.LibelleLong;
    AArticle.Effectif = ANet.Effectif;
    AArticle.NumeroMEFStat4 = TraduireIdentEnNumero(b ? b->XiMEFStat4GEP : nullptr,
                                                    ANet.IdentMEFStat4, false, &ATable, AErreurs);
}

} // namespace

void TNetMEFGEP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEFGEP &ANet,
                                    TypeMEFGEP &AArticle, uint8_t) {
    LireMEFGEP(*this, AErreurs, ANet, AArticle);
    AArticle.MEFStat11 = ANet.MEFStat11;
    AArticle.StatutMEF = ANet.StatutMEF;
    AArticle.CodeSTSMEFRattachement = ANet.CodeSTSMEFRattachement;
    AArticle.NbOptObligatoires = ANet.NbOptObligatoires;
    AArticle.NbOptMinimums = ANet.NbOptMinimums;
    AArticle.RenforcementLangues = ANet.RenforcementLangues;
    AArticle.InscriptionEtablissement = ANet.InscriptionEtablissement;
    AArticle.MEFOrigine = ANet.MEFOrigine;
    AArticle.MEFSelectionne = ANet.MEFSelectionne;
    AArticle.MEFSelOrig = ANet.MEFSelOrig;
    AArticle.DateOuverture = ANet.DateOuverture;
    AArticle.DateFermeture = ANet.DateFermeture;
}

void TNetMEFGEP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMEFGEP &AArticle,
                                  TypeNetMEFGEP &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.CodeSTS = AArticle.CodeSTS;
    ANet.Formation = AArticle.Formation;
    ANet.Specialite = AArticle.Specialite;
    ANet.Libelle = AArticle.Libelle;
    ANet.LibelleLong = AArticle.LibelleLong;
    ANet.Effectif = AArticle.Effectif;
    ANet.MEFStat11 = AArticle.MEFStat11;
    ANet.IdentMEFStat4 = TraduireNumeroEnIdent(b ? b->XiMEFStat4GEP : nullptr,
                                               AArticle.NumeroMEFStat4, false, this, AErreurs);
    ANet.StatutMEF = AArticle.StatutMEF;
    ANet.CodeSTSMEFRattachement = AArticle.CodeSTSMEFRattachement;
    ANet.NbOptObligatoires = AArticle.NbOptObligatoires;
    ANet.NbOptMinimums = AArticle.NbOptMinimums;
    ANet.RenforcementLangues = AArticle.RenforcementLangues;
    ANet.InscriptionEtablissement = AArticle.InscriptionEtablissement;
    ANet.MEFOrigine = AArticle.MEFOrigine;
    ANet.MEFSelectionne = AArticle.MEFSelectionne;
    ANet.MEFSelOrig = AArticle.MEFSelOrig;
    ANet.DateOuverture = AArticle.DateOuverture;
    ANet.DateFermeture = AArticle.DateFermeture;
}

void TNetMEFGEPAvant2700::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetMEFGEPAvant2700 &ANet,
                                             TypeMEFGEP &AArticle, uint8_t) {
    LireMEFGEP(*this, AErreurs, ANet, AArticle);
    AArticle.MEFStat11 = ANet.MEFStat11;
}

void TNetMEFGEPAvant2600::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetMEFGEPAvant2600 &ANet,
                                             TypeMEFGEP &AArticle, uint8_t) {
    LireMEFGEP(*this, AErreurs, ANet, AArticle);
}

TNetXi *TInstanciateurMEFGEP::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetMEFGEPAvant2600>()},
                      {{27}, ClasseNetXi<TNetMEFGEPAvant2700>()}},
                     ClasseNetXi<TNetMEFGEP>()),
        TXiMEFGEP::ClassType(), QStringLiteral("MEFGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
