#include "stored/eleves/NetCivilite.h"

#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"

void TNetCivilite::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetCivilite &ANet,
                                      TypeCivilite &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationCivilite(ANet.OrigineCreation & 0xFFu);
    AArticle.Nom = ANet.Nom;
    AArticle.Libelle = ANet.Libelle;
}

void TNetCivilite::ConvertirVersNet(TPtr<IErreur> &, const TypeCivilite &AArticle,
                                    TypeNetCivilite &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = uint8_t(AArticle.OrigineCreation);
    ANet.Nom = AArticle.Nom;
    ANet.Libelle = AArticle.Libelle;
}

void TNetCiviliteAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &,
                                                 const TypeNetCiviliteAvant26_0_0 &ANet,
                                                 TypeCivilite &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationCivilite(ANet.OrigineCreation & 0xFFu);
    AArticle.Nom = ANet.Nom;
    // An origin past the known ones has no long label: the short name stands.
    const QString libelle = AArticle.OrigineCreation != OCC_Utilisateur
                                ? LibelleOrigineCreationCivilite(AArticle.OrigineCreation)
                                : QString();
    AArticle.Libelle = libelle.isEmpty() ? ANet.Nom : libelle;
}

void TGestionnaireArticlesInitiauxCivilite::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiCivilite) return;
    TXiCivilite &civilites = *b->XiCivilite;
    for (const TypeOrigineCreationCivilite o :
         {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame}) {
        const QString nom = NomOrigineCreationCivilite(o);
        const uint32_t numero = ArticleFixe(
            AVerificationSeule, [&] { return civilites.CivilitePredefinie(o); },
            [&] { return civilites.CiviliteDeNom(nom); },
            [&](uint32_t ANumero) {
                // The civility service's change of origin
                // (IServiceCivilite.ModifierOrigineCreation).
                TypeCivilite c = *civilites.GetArticleExistant(ANumero);
                c.OrigineCreation = o;
                civilites.Modifier(ANumero, c);
            },
            [&] {
                // The civility service's creation on a model (IServiceCivilite.CreerSurModele).
                return civilites.Creer(TypeCivilite{0, o, nom, LibelleOrigineCreationCivilite(o)});
            });
        if (numero) civilites.ProtegerCivilite(numero);
    }
}

TNetXi *TInstanciateurCivilite::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26, 0, 0}, ClasseNetXi<TNetCiviliteAvant26_0_0>()}},
                     ClasseNetXi<TNetCivilite>()),
        TXiCivilite::ClassType(), QStringLiteral("CIVILITE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiCivilite::ClassType(),
        Creer<TGestionnaireArticlesInitiauxCivilite>(ABase.BaseXi(), QStringLiteral("CIVILITE")));
    return net;
}
