/*
 * Converts modalities between table rows and stored records, translating the link to the national
 * modality, and provides two reserved rows. Both rows come from one helper that searches by origin
 * and creates on failure. The manager then hands each number to the table, in two separate steps
 * that don't depend on each other.
 */
#include "stored/cours/NetModalite.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetModalite, RS_ModaliteCG, "CG")

void TNetModalite::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModalite &ANet,
                                      TypeModalite &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    // The link is optional in both directions, and a null base gives the lookup a null table.
    AArticle.NumeroModaliteGEP = TraduireIdentEnNumero(
        b ? b->XiModaliteGEP : nullptr, ANet.IdentModaliteGEP, false, this, AErreurs);
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
}

void TNetModalite::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeModalite &AArticle,
                                    TypeNetModalite &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.IdentModaliteGEP = TraduireNumeroEnIdent(
        b ? b->XiModaliteGEP : nullptr, AArticle.NumeroModaliteGEP, false, this, AErreurs);
    ANet.Code = AArticle.Code;
    ANet.Libelle = AArticle.Libelle;
}

// Dereferences the table without a test, so callers must have checked the base and XiModalite
// first, as both methods below do.
uint32_t TGestionnaireArticlesInitiauxModalite::ModaliteFixe(bool AVerificationSeule,
                                                             TypeOrigineCreationModalite AOrigine,
                                                             const QString &ACode) {
    TXiModalite &modalites = *BaseViVur()->XiModalite;
    // By origin only: a user's modality of the same code is not taken for the reserved one.
    return ArticleFixe(
        AVerificationSeule, [&] { return modalites.NumeroDOrigine(AOrigine); }, {}, {},
        [&]() -> uint32_t {
            // The row operation of the modality service's creation (no national modality,
            // the origin, the code, an empty label).
            TypeModalite m;
            // The explicit values follow the defaults, so they win over whatever the table
            // proposes for a new row; fields not named here keep the default.
            modalites.ValeursParDefautDe(m);
            m.OrigineCreation = AOrigine;
            m.NumeroModaliteGEP = 0;
            m.Code = ACode;
            m.Libelle.clear();
            return modalites.Creer(m);
        });
}

void TGestionnaireArticlesInitiauxModalite::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiModalite) return;
    // The flag is passed on rather than tested here, so the table's number is set in verification
    // mode too.
    b->XiModalite->SetNumeroModaliteVide(ModaliteFixe(AVerificationSeule, OCMod_Vide, QString()));
}

void TGestionnaireArticlesInitiauxModalite::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiModalite) return;
    // The code is the loaded resource text and serves only when the row is created; a reserved row
    // found by its origin keeps the code it has.
    b->XiModalite->SetNumeroModaliteCG(
        ModaliteFixe(AVerificationSeule, OCMod_Pre_CG,
                     ChargerChaineRessourceTraduite(NetModalite_RS_ModaliteCG)));
}

TNetXi *TInstanciateurModalite::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetModalite>(), TXiModalite::ClassType(), QStringLiteral("MODALITE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiModalite::ClassType(),
        Creer<TGestionnaireArticlesInitiauxModalite>(ABase.BaseXi(), QStringLiteral("MODALITE")));
    return net;
}
