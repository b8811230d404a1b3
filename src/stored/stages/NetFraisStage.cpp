#include "stored/stages/NetFraisStage.h"

#include "stored/socle/ChoixForme.h"

#include "school/stages/Devise.h"
#include "school/stages/NatureFrais.h"
#include "school/stages/Stage.h"

#include "data/net/NetBase.h"

namespace {

// The fields of both layouts: the internship and the nature required.
template <class TNet>
void LireFrais(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
               TypeFraisStage &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroStage =
        TraduireIdentEnNumero(b ? b->XiStage : nullptr, ANet.IdentStage, true, &ATable, AErreurs);
    AArticle.NumeroNatureFrais = TraduireIdentEnNumero(
        b ? b->XiNatureFrais : nullptr, ANet.IdentNatureFrais, true, &ATable, AErreurs);
    AArticle.Montant = ANet.Montant;
}

} // namespace

void TNetFraisStage::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFraisStage &ANet,
                                        TypeFraisStage &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    LireFrais(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroDevise =
        TraduireIdentEnNumero(b ? b->XiDevise : nullptr, ANet.IdentDevise, false, this, AErreurs);
}

void TNetFraisStage::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFraisStage &AArticle,
                                      TypeNetFraisStage &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentStage =
        TraduireNumeroEnIdent(b ? b->XiStage : nullptr, AArticle.NumeroStage, true, this, AErreurs);
    ANet.IdentNatureFrais = TraduireNumeroEnIdent(b ? b->XiNatureFrais : nullptr,
                                                  AArticle.NumeroNatureFrais, true, this, AErreurs);
    ANet.Montant = AArticle.Montant;
    ANet.IdentDevise = TraduireNumeroEnIdent(b ? b->XiDevise : nullptr, AArticle.NumeroDevise,
                                             false, this, AErreurs);
}

void TNetFraisStageAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetFraisStageAvant27_0_0 &ANet,
                                                   TypeFraisStage &AArticle, uint8_t) {
    LireFrais(*this, AErreurs, ANet, AArticle);
}

TNetXi *TInstanciateurFraisStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27, 0, 0}, ClasseNetXi<TNetFraisStageAvant27_0_0>()}},
                     ClasseNetXi<TNetFraisStage>()),
        TXiFraisStage::ClassType(), QStringLiteral("FRAISSTAGE"), TypeVersion{26, 0, 0, 0}, ATaille,
        AOption, false);
}
