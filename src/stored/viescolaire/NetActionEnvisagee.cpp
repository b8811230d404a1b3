/*
 * Makes sure the table of planned actions holds its five fixed rows, and creates the table itself.
 * The manager walks a list that pairs each origin with a label, and gives the common fixed-row
 * routine four functions for each pair: find by origin, find by label, set the origin, create. The
 * instantiator registers the manager once the table exists.
 */
#include "stored/viescolaire/NetActionEnvisagee.h"

#include "stored/socle/PremiereLigne.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// Each label is both the text of a new row and the key used to find an existing one, so an edit
// here affects the matching too.
TAV_RESSOURCE(NetTableVuz_ActionEnvisagee, RS_AppelGendarmerie, "Appel Gendarmerie")
TAV_RESSOURCE(NetTableVuz_ActionEnvisagee, RS_AppelPolice, "Appel Police")
TAV_RESSOURCE(NetTableVuz_ActionEnvisagee, RS_AppelPompiers, "Appel Pompiers")
TAV_RESSOURCE(NetTableVuz_ActionEnvisagee, RS_AppelSAMU, "Appel SAMU")
TAV_RESSOURCE(NetTableVuz_ActionEnvisagee, RS_DepotPlainte, "Dépôt de plainte")

TGestionnaireArticlesInitiauxActionEnvisagee::TGestionnaireArticlesInitiauxActionEnvisagee(
    TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("ACTIONENVISAGEE")) {}

// Has no test for an empty table, so the fixed rows are looked for even when others are present.
// The check-only flag isn't read here but passed on with each row.
void TGestionnaireArticlesInitiauxActionEnvisagee::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiActionEnvisagee) return;
    TXiActionEnvisagee &actions = *b->XiActionEnvisagee;
    const struct {
        TypeOrigineCreationActionEnvisagee origine;
        const TChaineRessource &libelle;
    } fixes[] = {{OCAE_AppelGendarmerie, NetTableVuz_ActionEnvisagee_RS_AppelGendarmerie},
                 {OCAE_AppelPolice, NetTableVuz_ActionEnvisagee_RS_AppelPolice},
                 {OCAE_AppelPompiers, NetTableVuz_ActionEnvisagee_RS_AppelPompiers},
                 {OCAE_AppelSAMU, NetTableVuz_ActionEnvisagee_RS_AppelSAMU},
                 {OCAE_DepotPlainte, NetTableVuz_ActionEnvisagee_RS_DepotPlainte}};
    for (const auto &f : fixes) {
        const QString libelle = ChargerChaineRessourceTraduite(f.libelle);
        // The functions capture the loop's variables by reference, so they are valid only during
        // this turn of the loop.
        ArticleFixe(
            AVerificationSeule,
            [&] {
                return PremiereLigneQui(actions, [&](const TypeActionEnvisagee &A) {
                    return A.OrigineCreation == f.origine;
                });
            },
            [&] {
                // Catches a row that has the label but not the origin. One labelled "Appel
                // Police", for instance, receives OCAE_AppelPolice instead of being joined by a
                // second row of the same name.
                return PremiereLigneQui(
                    actions, [&](const TypeActionEnvisagee &A) { return A.Libelle == libelle; });
            },
            [&](uint32_t ANumero) {
                TypeActionEnvisagee a = *actions.GetArticleExistant(ANumero);
                a.OrigineCreation = f.origine;
                actions.Modifier(ANumero, a);
            },
            [&] {
                // The row operation of the action service's creation from a model
                // (IServiceActionEnvisagee.CreerSurModele).
                TypeActionEnvisagee a = actions.Defaut();
                a.OrigineCreation = f.origine;
                a.Libelle = libelle;
                return actions.Creer(a);
            });
    }
}

TNetXi *TInstanciateurActionEnvisagee::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    // The minimum version is the same whatever the product, so no choice by product is made here.
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetActionEnvisagee>(), TXiActionEnvisagee::ClassType(),
        QStringLiteral("ACTIONENVISAGEE"), TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiActionEnvisagee::ClassType(),
        Creer<TGestionnaireArticlesInitiauxActionEnvisagee>(ABase.BaseXi()));
    return net;
}
