#include "stored/classes/NetMEF.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/MEFGEP.h"

#include "data/net/NetBase.h"

namespace {

// The fields of both layouts: the level and the national level optional.
template <class TNet>
void LireMEF(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
             TypeMEF &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.CodeSTS = ANet.CodeSTS;
    AArticle.Formation = ANet.Formation;
    AArticle.Specialite = ANet.Specialite;
    AArticle.Libelle = ANet.Libelle;
    AArticle.LibelleLong = ANet.LibelleLong;
    AArticle.NumeroNiveau = TraduireIdentEnNumero(b ? b->XiNiveau : nullptr, ANet.IdentNiveau,
                                                  false, &ATable, AErreurs);
    AArticle.NumeroMEFGEP = TraduireIdentEnNumero(b ? b->XiMEFGEP : nullptr, ANet.IdentMEFGEP,
                                                  false, &ATable, AErreurs);
    AArticle.EffectifParClasse = ANet.EffectifParClasse;
    AArticle.EffectifMEF = ANet.EffectifMEF;
    AArticle.CreationManuelle = ANet.CreationManuelle;
}

} // namespace

void TNetMEF::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEF &ANet, TypeMEF &AArticle,
                                 uint8_t) {
    TBaseViVur *b = BaseViVur();
    LireMEF(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroDiplome =
        TraduireIdentEnNumero(b ? b->XiDiplome : nullptr, ANet.IdentDiplome, false, this, AErreurs);
}

void TNetMEF::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMEF &AArticle, TypeNetMEF &ANet,
                               uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.CodeSTS = AArticle.CodeSTS;
    ANet.Formation = AArticle.Formation;
    ANet.Specialite = AArticle.Specialite;
    ANet.Libelle = AArticle.Libelle;
    ANet.LibelleLong = AArticle.LibelleLong;
    ANet.IdentNiveau = TraduireNumeroEnIdent(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau,
                                             false, this, AErreurs);
    ANet.IdentMEFGEP = TraduireNumeroEnIdent(b ? b->XiMEFGEP : nullptr, AArticle.NumeroMEFGEP,
                                             false, this, AErreurs);
    ANet.EffectifParClasse = AArticle.EffectifParClasse;
    ANet.EffectifMEF = AArticle.EffectifMEF;
    ANet.CreationManuelle = AArticle.CreationManuelle;
    ANet.IdentDiplome = TraduireNumeroEnIdent(b ? b->XiDiplome : nullptr, AArticle.NumeroDiplome,
                                              false, this, AErreurs);
}

void TNetMefAvant27_2::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMefAvant27_2 &ANet,
                                          TypeMEF &AArticle, uint8_t) {
    LireMEF(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroDiplome = 0;
}

TNetXi *TInstanciateurMEF::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27, 0, 2}, ClasseNetXi<TNetMefAvant27_2>()}},
                     ClasseNetXi<TNetMEF>()),
        TXiMEF::ClassType(), QStringLiteral("MEF"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
