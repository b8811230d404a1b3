/*
 * Sets up the table of news categories and makes sure the predefined ones exist. The instantiator
 * creates the table, then attaches a manager to it. When run, that manager walks a fixed list of
 * origins and names and gives ArticleFixe the lookups and the writes for each entry.
 */
#include "stored/communication/NetInternetCategorie.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_InternetCategorie, RS_Sorties, "Sorties")
TAV_RESSOURCE(NetTableVuz_InternetCategorie, RS_EvenementsSportifs, "Sports")
TAV_RESSOURCE(NetTableVuz_InternetCategorie, RS_EvenementsArtistiques, "Arts")
TAV_RESSOURCE(NetTableVuz_InternetCategorie, RS_EvenementsDivers, "Divers")

void TGestionnaireArticlesInitiauxInternetCategorie::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without a base or its category table there is nothing to fill, and the reference taken next
    // needs a non-null table.
    if (!b || !b->XiInternetCategorie) return;
    TXiInternetCategorie &categories = *b->XiInternetCategorie;
    // Nom refers to the resource and not to its text, so the translation is loaded on each run.
    const struct {
        TypeOrigineCreationInternetCategorie Origine;
        const TChaineRessource &Nom;
    } predefinies[] = {
        {OCIC_Pre_Sorties, NetTableVuz_InternetCategorie_RS_Sorties},
        {OCIC_Pre_EvenementsSportifs, NetTableVuz_InternetCategorie_RS_EvenementsSportifs},
        {OCIC_Pre_EvenementsArtistiques, NetTableVuz_InternetCategorie_RS_EvenementsArtistiques},
        {OCIC_Pre_Divers, NetTableVuz_InternetCategorie_RS_EvenementsDivers}};
    for (const auto &p : predefinies) {
        const QString nom = ChargerChaineRessourceTraduite(p.Nom);
        // AVerificationSeule is given to ArticleFixe alone; the two lambdas that write do not test
        // it themselves.
        ArticleFixe(
            AVerificationSeule, [&] { return categories.NumeroCategoriePredefinie(p.Origine); },
            [&] { return categories.NumeroCategorieDeNom(nom); },
            [&](uint32_t ANumero) {
                // The existing record is read first because Modifier receives a whole record: this
                // way the category keeps its name and only its origin changes.
                TypeInternetCategorie c;
                categories.LireExistant(ANumero, c);
                c.OrigineCreation = p.Origine;
                categories.Modifier(ANumero, c);
            },
            [&]() -> uint32_t {
                // Value-initialised, so that any field not set below starts at zero or empty.
                TypeInternetCategorie c{};
                c.OrigineCreation = p.Origine;
                c.Nom = nom;
                return categories.Creer(c);
            });
    }
}

TNetXi *TInstanciateurInternetCategorie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetInternetCategorie>(), TXiInternetCategorie::ClassType(),
                            QStringLiteral("INTERNETCATEGORIE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Has to follow the creation of the table, whose pointer it takes.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiInternetCategorie::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxInternetCategorie>(
                                             ABase.BaseXi(), QStringLiteral("INTERNETCATEGORIE")));
    return net;
}
