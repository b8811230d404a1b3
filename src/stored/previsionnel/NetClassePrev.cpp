/*
 * Converts forecast classes between their stored and in-memory forms. The level is the one field
 * not copied as is: stored as an identifier, it is held in memory as a row number, and both
 * directions translate it through the base's level table. Instancier also declares the handler of
 * initial rows for the net it has created.
 */
#include "stored/previsionnel/NetClassePrev.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"

#include "data/net/NetBase.h"

namespace {

// Gives null when the net has no base, and the translations are then called with that null table.
TXiClientServeur_ *TableNiveaux(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiNiveau : nullptr;
}

} // namespace

void TNetClassePrev::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClassePrev &ANet,
                                        TypeClassePrev &AArticle, uint8_t AFlag) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    // Two conditions make the level required: a flag of 1 with the name "6A" gives true, a flag of
    // 0 or an empty name gives false.
    AArticle.NumeroNiveau = TraduireIdentEnNumero(
        TableNiveaux(*this), ANet.IdentNiveau, AFlag != 0 && !ANet.Nom.isEmpty(), this, AErreurs);
}

void TNetClassePrev::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeClassePrev &AArticle,
                                      TypeNetClassePrev &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.IdentNiveau =
        TraduireNumeroEnIdent(TableNiveaux(*this), AArticle.NumeroNiveau, false, this, AErreurs);
}

TNetXi *TInstanciateurClassePrev::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetClassePrev>(), TXiClassePrev::ClassType(), QStringLiteral("CLASSEPREV"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiClassePrev::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxClassePrev>(
                                             ABase.BaseXi(), QStringLiteral("CLASSEPREV")));
    return net;
}
