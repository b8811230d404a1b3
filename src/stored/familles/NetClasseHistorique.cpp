#include "stored/familles/NetClasseHistorique.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"

#include "data/net/NetBase.h"

namespace {

TXiClientServeur_ *TableNiveaux(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiNiveau : nullptr;
}

} // namespace

void TNetClasseHistorique::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetClasseHistorique &ANet,
                                              TypeClasseHistorique &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.NumeroNiveau =
        TraduireIdentEnNumero(TableNiveaux(*this), ANet.IdentNiveau, true, this, AErreurs);
}

void TNetClasseHistorique::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeClasseHistorique &AArticle,
                                            TypeNetClasseHistorique &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.IdentNiveau =
        TraduireNumeroEnIdent(TableNiveaux(*this), AArticle.NumeroNiveau, true, this, AErreurs);
}

TNetXi *TInstanciateurClasseHistorique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetClasseHistorique>(), TXiClasseHistorique::ClassType(),
        QStringLiteral("CLASSEHISTORIQUE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
