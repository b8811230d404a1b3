#include "stored/etablissement/NetEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The fields every layout has; the references translated, none of them required.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeEtablissement &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Abreviation = ANet.Abreviation;
    AArticle.Sigle = ANet.Sigle;
    AArticle.NumeroCoordonnees = TraduireIdentEnNumero(
        b ? b->XiCoordonnees : nullptr, ANet.IdentCoordonnees, false, &ATable, AErreurs);
    AArticle.NumeroGenreEtablissement =
        TraduireIdentEnNumero(b ? b->XiGenreEtablissement : nullptr, ANet.IdentGenreEtablissement,
                              false, &ATable, AErreurs);
    AArticle.Utilisation = ANet.Utilisation;
    AArticle.NumeroRNE = ANet.NumeroRNE;
    AArticle.Academie = ANet.Academie;
    AArticle.NumeroZone =
        TraduireIdentEnNumero(b ? b->XiZone : nullptr, ANet.IdentZone, false, &ATable, AErreurs);
    AArticle.Statut = TypeStatutEtablissement(uint8_t(ANet.Statut));
}

} // namespace

void TNetEtablissement::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetEtablissement &ANet,
                                           TypeEtablissement &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroSIRET = ANet.NumeroSIRET;
    AArticle.REPPlus = ANet.REPPlus;
    AArticle.CodeSIDISede = ANet.CodeSIDISede;
}

void TNetEtablissement::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEtablissement &AArticle,
                                         TypeNetEtablissement &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Abreviation = AArticle.Abreviation;
    ANet.Sigle = AArticle.Sigle;
    ANet.IdentCoordonnees = TraduireNumeroEnIdent(
        b ? b->XiCoordonnees : nullptr, AArticle.NumeroCoordonnees, false, this, AErreurs);
    ANet.IdentGenreEtablissement =
        TraduireNumeroEnIdent(b ? b->XiGenreEtablissement : nullptr,
                              AArticle.NumeroGenreEtablissement, false, this, AErreurs);
    ANet.Utilisation = AArticle.Utilisation;
    ANet.NumeroRNE = AArticle.NumeroRNE;
    ANet.Academie = AArticle.Academie;
    ANet.IdentZone =
        TraduireNumeroEnIdent(b ? b->XiZone : nullptr, AArticle.NumeroZone, false, this, AErreurs);
    ANet.Statut = uint32_t(AArticle.Statut);
    ANet.NumeroSIRET = AArticle.NumeroSIRET;
    ANet.REPPlus = AArticle.REPPlus;
    ANet.CodeSIDISede = AArticle.CodeSIDISede;
}

void TNetEtablissementAvant2017_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEtablissementAvant2017_0_0 &ANet,
    TypeEtablissement &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroSIRET = ANet.NumeroSIRET;
    AArticle.REPPlus = ANet.REPPlus;
}

void TNetEtablissementAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetEtablissementAvant27_0_0 &ANet,
                                                      TypeEtablissement &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroSIRET = ANet.NumeroSIRET;
    AArticle.REPPlus = false;
}

void TNetEtablissementAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetEtablissementAvant26_0_0 &ANet,
                                                      TypeEtablissement &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.REPPlus = false;
}

TNetXi *TInstanciateurEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetEtablissementAvant26_0_0>()},
                      {{27}, ClasseNetXi<TNetEtablissementAvant27_0_0>()},
                      {{2017}, ClasseNetXi<TNetEtablissementAvant2017_0_0>()}},
                     ClasseNetXi<TNetEtablissement>()),
        TXiEtablissement::ClassType(), QStringLiteral("ETABLISSEMENT"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
