/*
 * Registers the CATEGORIECAHIERDETEXTE table and keeps its predefined categories present.
 * Instancier creates the table, then declares a manager of initial articles for it. When that
 * manager runs, it walks a fixed list of origins and labels and hands ArticleFixe four callbacks
 * for each: find by origin, find by label, correct, create. The origin identifies a predefined
 * category; the label only serves to adopt an existing one.
 */
#include "stored/cahierdetextes/NetCategorieCahierDeTexte.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// Each line defines a constant named NetCategorieCahierDeTexte_RS_..., used in the list below. The
// text passes through translation when it is loaded.
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_Cours, "Cours")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_Correction, "Correction")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_Devoir, "Devoir sur table")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_Interro, "Interrogation orale")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_TD, "Travaux dirigés")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_TP, "Travaux pratiques")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_Evaluation, "Évaluation de compétences")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_EPI, "EPI")
TAV_RESSOURCE(NetCategorieCahierDeTexte, RS_AP, "AP")

void TGestionnaireArticlesInitiauxCategorieCahierDeTexte::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without a base or its category table there is nothing to complete, so the method leaves
    // quietly.
    if (!b || !b->XiCategorieCahierDeTexte) return;
    TXiCategorieCahierDeTexte &categories = *b->XiCategorieCahierDeTexte;
    const struct {
        TypeOrigineCreationCategorieCahierDeTexte origine;
        const TChaineRessource &libelle;
    } lignes[] = {{OCCCDT_Pre_Cours, NetCategorieCahierDeTexte_RS_Cours},
                  {OCCCDT_Pre_Correction, NetCategorieCahierDeTexte_RS_Correction},
                  {OCCCDT_Pre_Devoir, NetCategorieCahierDeTexte_RS_Devoir},
                  {OCCCDT_Pre_Interro, NetCategorieCahierDeTexte_RS_Interro},
                  {OCCCDT_Pre_TD, NetCategorieCahierDeTexte_RS_TD},
                  {OCCCDT_Pre_TP, NetCategorieCahierDeTexte_RS_TP},
                  {OCCCDT_Pre_Evaluation, NetCategorieCahierDeTexte_RS_Evaluation},
                  {OCCCDT_Pre_EPI, NetCategorieCahierDeTexte_RS_EPI},
                  {OCCCDT_Pre_AP, NetCategorieCahierDeTexte_RS_AP}};
    for (const auto &l : lignes) {
        // Translated once per line, so the search by label, the correction and the creation all
        // use the same text.
        const QString libelle = ChargerChaineRessourceTraduite(l.libelle);
        // The callbacks do not test AVerificationSeule themselves; it is ArticleFixe that receives
        // it. Example with the label "Cours": if no category has the origin OCCCDT_Pre_Cours but
        // one is called "cours", the exact search gives 0, the looser one gives its number, and
        // that category receives the origin and the label "Cours".
        ArticleFixe(
            AVerificationSeule, [&] { return categories.NumeroCategoriePredefinie(l.origine); },
            [&] {
                // 0 means not found. The exact search goes first so that an exact label wins over
                // one differing by case or accents.
                const uint32_t n = categories.NumeroDeLibelle(libelle, false);
                return n ? n : categories.NumeroDeLibelle(libelle, true);
            },
            [&](uint32_t ANumero) {
                // Works on a copy of the whole article, so the fields not set here keep their
                // values when Modifier writes it back.
                TypeCategorieCahierDeTexte c = *categories.GetArticleExistant(ANumero);
                c.OrigineCreation = l.origine;
                c.Libelle = libelle;
                categories.Modifier(ANumero, c);
            },
            [&] {
                // The category service's creation from a model
                // (IServiceCategorieCahierDeTexte.CreerSurModele).
                TypeCategorieCahierDeTexte c;
                // The defaults come first; set afterwards, they could overwrite the label and the
                // origin.
                categories.ValeursParDefautDe(c);
                c.Libelle = libelle;
                c.OrigineCreation = l.origine;
                return categories.Creer(c);
            });
    }
}

TNetXi *TInstanciateurCategorieCahierDeTexte::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetCategorieCahierDeTexte>(), TXiCategorieCahierDeTexte::ClassType(),
        QStringLiteral("CATEGORIECAHIERDETEXTE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Comes after the creation because the declaration needs the table just made. The manager is
    // tied to the same table name and article class.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiCategorieCahierDeTexte::ClassType(),
        Creer<TGestionnaireArticlesInitiauxCategorieCahierDeTexte>(
            ABase.BaseXi(), QStringLiteral("CATEGORIECAHIERDETEXTE")));
    return net;
}
