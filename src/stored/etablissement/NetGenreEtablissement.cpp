#include "stored/etablissement/NetGenreEtablissement.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetGenreEtablissement, RS_College, "COLLEGE")
TAV_RESSOURCE(NetGenreEtablissement, RS_Lycee, "LYCEE")

QString CodeSIECLEDOrigine(TypeOrigineCreationGenreEtablissement AOrigine) {
    switch (AOrigine) {
    case OCGE_Pre_College: return QStringLiteral("CLG");
    case OCGE_Pre_Lycee: return QStringLiteral("LYC");
    default: return {};
    }
}

void TNetGenreEtablissement::ConvertirDepuisNet(TPtr<IErreur> &,
                                                const TypeNetGenreEtablissement &ANet,
                                                TypeGenreEtablissement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
    AArticle.CodeSIECLE = ANet.CodeSIECLE;
}

void TNetGenreEtablissement::ConvertirVersNet(TPtr<IErreur> &,
                                              const TypeGenreEtablissement &AArticle,
                                              TypeNetGenreEtablissement &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
    ANet.CodeSIECLE = AArticle.CodeSIECLE;
}

void TNetGenreEtablissementAvant2600::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetGenreEtablissementAvant2600 &ANet,
    TypeGenreEtablissement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
    AArticle.CodeSIECLE = CodeSIECLEDOrigine(ANet.OrigineCreation);
}

uint32_t TGestionnaireArticlesInitiauxGenreEtablissement::Genre(
    bool AVerificationSeule, TypeOrigineCreationGenreEtablissement AOrigine,
    const QString &ALibelle) {
    TXiGenreEtablissement &genres = *BaseViVur()->XiGenreEtablissement;
    return ArticleFixe(
        AVerificationSeule, [&] { return PremierDOrigine(genres, AOrigine); },
        [&] { return genres.NumeroDeLibelle(ALibelle); },
        [&](uint32_t ANumero) {
            TypeGenreEtablissement g = *genres.GetArticleExistant(ANumero);
            g.OrigineCreation = AOrigine;
            genres.Modifier(ANumero, g);
        },
        [&] {
            // The row operations of the kind service's creation by label, then its change
            // of national code (IServiceGenreEtablissement.Creer, ModifierCodeSIECLE).
            return genres.Creer(
                TypeGenreEtablissement{0, AOrigine, ALibelle, CodeSIECLEDOrigine(AOrigine)});
        });
}

void TGestionnaireArticlesInitiauxGenreEtablissement::CreerArticlesReferences(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiGenreEtablissement) return;
    b->XiGenreEtablissement->SetNumeroGenreEtablissementInitial(
        Genre(AVerificationSeule, OCGE_Vide, QString()));
}

void TGestionnaireArticlesInitiauxGenreEtablissement::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiGenreEtablissement) return;
    Genre(AVerificationSeule, OCGE_Pre_College,
          ChargerChaineRessourceTraduite(NetGenreEtablissement_RS_College));
    Genre(AVerificationSeule, OCGE_Pre_Lycee,
          ChargerChaineRessourceTraduite(NetGenreEtablissement_RS_Lycee));
}

TNetXi *TInstanciateurGenreEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetGenreEtablissementAvant2600>()}},
                     ClasseNetXi<TNetGenreEtablissement>()),
        TXiGenreEtablissement::ClassType(), QStringLiteral("GENREETABLISSEMENT"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiGenreEtablissement::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxGenreEtablissement>(
                                             ABase.BaseXi(), QStringLiteral("GENREETABLISSEMENT")));
    return net;
}
