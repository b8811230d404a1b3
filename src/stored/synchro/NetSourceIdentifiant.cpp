#include "stored/synchro/NetSourceIdentifiant.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

void TNetSourceIdentifiant::ConvertirDepuisNet(TPtr<IErreur> &,
                                               const TypeNetSourceIdentifiant &ANet,
                                               TypeSourceIdentifiant &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.IdentifiantInterne = ANet.IdentifiantInterne;
    AArticle.Genre = ANet.Genre == gsiInconnu ? gsiPartenaire : ANet.Genre;
}

void TNetSourceIdentifiant::ConvertirVersNet(TPtr<IErreur> &, const TypeSourceIdentifiant &AArticle,
                                             TypeNetSourceIdentifiant &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.IdentifiantInterne = AArticle.IdentifiantInterne;
    ANet.Genre = AArticle.Genre;
}

void TNetSourceIdentifiantAvantAjoutGenre::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetSourceIdentifiantAvantAjoutGenre &ANet,
    TypeSourceIdentifiant &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.IdentifiantInterne.clear();
    AArticle.Genre = gsiPartenaire;
}

void TNetSourceIdentifiantAvantAjoutIdentifiantInterne::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetSourceIdentifiantAvantAjoutIdentifiantInterne &ANet,
    TypeSourceIdentifiant &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.IdentifiantInterne.clear();
    AArticle.Genre = ANet.Genre;
}

void TGestionnaireArticlesInitiauxSourceIdentifiant::CreerArticlesInitiaux(bool) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiSourceIdentifiant) return;
    TXiSourceIdentifiant &sources = *b->XiSourceIdentifiant;
    for (const QString &nom : {QStringLiteral("ADFS"), QStringLiteral("CAS")}) {
        Essayer([&]() -> uint32_t {
            // The row operation of the identifier-source service's creation, which gives back
            // the source of that name when there is one.
            if (const uint32_t n = sources.NumeroDeNom(nom)) return n;
            return sources.Creer(
                TypeSourceIdentifiant{0, nom, QString(), gsiDelegationAuthentification});
        });
    }
}

TNetXi *TInstanciateurSourceIdentifiant::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    const TypeProduitOrlek produit = ABase.Produit();
    const TypeVersion version = ABase.VersionBase();
    TClasseNetXi forme = ClasseNetXi<TNetSourceIdentifiant>();
    if (EstProduitDeLaGamme(produit) && version < TypeVersion{2017})
        forme = ClasseNetXi<TNetSourceIdentifiantAvantAjoutGenre>();
    else if (produit == PKV_QA && version < TypeVersion{2018})
        forme = ClasseNetXi<TNetSourceIdentifiantAvantAjoutIdentifiantInterne>();
    TNetXi *net = ABase.CreerNetTable(forme, TXiSourceIdentifiant::ClassType(),
                                      QStringLiteral("SOURCEIDENTIFIANT"),
                                      VersionMinSelonProduit(produit, {{PKV_DIZUDO, {27, 0, 0, 0}},
                                                                       {PKV_TAV, {27, 0, 0, 0}},
                                                                       {PKV_DORVANE, {27, 0, 0, 0}},
                                                                       {PKV_QA, {15, 0, 0, 0}}}),
                                      ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiSourceIdentifiant::ClassType(),
        Creer<TGestionnaireArticlesInitiauxSourceIdentifiant>(ABase.BaseXi()));
    return net;
}
