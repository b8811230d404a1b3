/*
 * Stores the families of agenda events and makes sure that the establishment's own family exists.
 * The conversions copy the fields with no link to translate, so they report no error. The table's
 * creation also declares the manager of initial rows, which finds, adopts or creates that family
 * through ArticleFixe.
 */
#include "stored/agenda/NetFamilleEvenementAgenda.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetFamilleEvenementAgenda, RS_Etablissement, "Etablissement")

void TNetFamilleEvenementAgenda::ConvertirDepuisNet(TPtr<IErreur> &,
                                                    const TypeNetFamilleEvenementAgenda &ANet,
                                                    TypeFamilleEvenementAgenda &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Couleur = ANet.Couleur;
}

void TNetFamilleEvenementAgenda::ConvertirVersNet(TPtr<IErreur> &,
                                                  const TypeFamilleEvenementAgenda &AArticle,
                                                  TypeNetFamilleEvenementAgenda &ANet, uint8_t,
                                                  uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
    ANet.Couleur = AArticle.Couleur;
}

void TGestionnaireArticlesInitiauxFamilleEvenementAgenda::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiFamilleEvenementAgenda) return;
    TXiFamilleEvenementAgenda &familles = *b->XiFamilleEvenementAgenda;
    // Loaded once, since the search by label and the creation must use the same translated text.
    const QString libelle =
        ChargerChaineRessourceTraduite(NetFamilleEvenementAgenda_RS_Etablissement);
    // The four functions are, in order, the search by origin, the search by label, the adoption of
    // a row found by label and the creation. For both searches, 0 means that no row was found.
    ArticleFixe(
        AVerificationSeule, [&] { return familles.NumeroFamilleEtablissement(); },
        [&]() -> uint32_t {
            // The comparison is exact, case included, and the first match wins.
            for (const uint32_t n : familles.TousLesNumeros())
                if (familles.GetArticleExistant(n)->Libelle == libelle) return n;
            return 0;
        },
        [&](uint32_t ANumero) {
            // The whole row is read first so that Modifier changes only the origin and keeps the
            // family's colour.
            TypeFamilleEvenementAgenda f;
            familles.LireExistant(ANumero, f);
            f.OrigineCreation = OCFEA_Etablissement;
            familles.Modifier(ANumero, f);
        },
        [&]() -> uint32_t {
            // The row the family service's creation on a model makes.
            TypeFamilleEvenementAgenda f;
            // The defaults come first; set later, they could overwrite the three fields below.
            familles.ValeursParDefautDe(f);
            f.OrigineCreation = OCFEA_Etablissement;
            f.Libelle = libelle;
            f.Couleur = TXiFamilleEvenementAgenda::CouleurParDefaut();
            return familles.Creer(f);
        });
}

TNetXi *TInstanciateurFamilleEvenementAgenda::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetFamilleEvenementAgenda>(),
                                      TXiFamilleEvenementAgenda::ClassType(),
                                      QStringLiteral("FAMILLEEVENEMENTAGENDA"),
                                      TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
    // Done without testing the version or net, so the manager is declared even for a base older
    // than 27.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiFamilleEvenementAgenda::ClassType(),
        Creer<TGestionnaireArticlesInitiauxFamilleEvenementAgenda>(
            ABase.BaseXi(), QStringLiteral("FAMILLEEVENEMENTAGENDA")));
    return net;
}
