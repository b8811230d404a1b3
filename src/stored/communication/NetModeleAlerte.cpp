/*
 * Creates the table of alert templates and supplies the five that a base starts with. The
 * instantiator creates the table, then declares a manager of initial articles for it. When the
 * manager runs, it looks for a template of each predefined origin, builds a missing one from
 * translated texts laid out as HTML, and records the result as an initial article.
 */
#include "stored/communication/NetModeleAlerte.h"

#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/texte/FragmentSgml.h"

// These texts are keys for translation as well as the French wording; the lines numbered 1 to 3
// become the content, the unnumbered ones the label.
TAV_RESSOURCE(NetModeleAlerte, RS_Incendie, "Incendie")
TAV_RESSOURCE(NetModeleAlerte, RS_Confinement, "Confinement")
TAV_RESSOURCE(NetModeleAlerte, RS_Inondation, "Inondation")
TAV_RESSOURCE(NetModeleAlerte, RS_Nucleaire, "Nucléaire")
TAV_RESSOURCE(NetModeleAlerte, RS_Alerte, "Alerte")
TAV_RESSOURCE(NetModeleAlerte, RS_Incendie1,
              "Quittez le bâtiment dans le calme en suivant les flèches vertes.")
TAV_RESSOURCE(NetModeleAlerte, RS_Incendie2, "Regroupez-vous au point de rassemblement prévu.")
TAV_RESSOURCE(NetModeleAlerte, RS_Incendie3, "Ne criez pas - Ne courez pas.")
TAV_RESSOURCE(NetModeleAlerte, RS_Confinement1, "Gardez votre calme !")
TAV_RESSOURCE(NetModeleAlerte, RS_Confinement2,
              "Suivez les consignes mises en place par l'établissement.")
TAV_RESSOURCE(NetModeleAlerte, RS_Confinement3, "N'oubliez pas de fermer portes et fenêtres.")
TAV_RESSOURCE(NetModeleAlerte, RS_Inondation1,
              "Quittez le bâtiment dans le calme en suivant les flèches vertes.")
TAV_RESSOURCE(NetModeleAlerte, RS_Inondation2, "Regroupez-vous au point de rassemblement prévu.")
TAV_RESSOURCE(NetModeleAlerte, RS_Inondation3, "Ne criez pas - Ne courez pas.")
TAV_RESSOURCE(NetModeleAlerte, RS_Nucleaire1, "Gardez votre calme !")
TAV_RESSOURCE(NetModeleAlerte, RS_Nucleaire2,
              "Suivez les consignes de confinement mises en place par l'établissement.")
TAV_RESSOURCE(NetModeleAlerte, RS_Nucleaire3, "N'oubliez pas de fermer portes et fenêtres.")
TAV_RESSOURCE(NetModeleAlerte, RS_Defaut1, "Gardez votre calme et suivez les instructions.")
TAV_RESSOURCE(NetModeleAlerte, RS_Defaut2, "")
TAV_RESSOURCE(NetModeleAlerte, RS_Defaut3, "Ne criez pas - Ne courez pas.")

QString ContenuModeleAlerte(const QString &ALigne1, const QString &ALigne2,
                            const QString &ALigne3) {
    const QString bloc = QStringLiteral("<div style=\"font-size: 13px;\">");
    const QString fin = QStringLiteral("</div>");
    // Escaping is applied to the line alone, before the block is put around it; done on the whole,
    // it would turn the block's own tags into visible text.
    QString r = bloc + EncoderEntitesSgml(ALigne1, false) + fin;
    // Only the second line is tested. With it empty, the result has two blocks instead of three;
    // an empty first or third line would still produce its block.
    if (!ALigne2.isEmpty()) r += bloc + EncoderEntitesSgml(ALigne2, false) + fin;
    return r +
           QStringLiteral(
               "<br><div style=\"font-size: 13px; font-weight: bold; font-style: italic;\">") +
           EncoderEntitesSgml(ALigne3, false) + fin;
}

// Goes through the five origins in table order. It can be run again on a base that already has its
// templates, since the search comes before the creation.
void TGestionnaireArticlesInitiauxModeleAlerte::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Nothing to do without a base or without its table of templates.
    if (!b || !b->XiModeleAlerte) return;
    TXiModeleAlerte &modeles = *b->XiModeleAlerte;
    using O = TypeOrigineCreationModeleAlerte;
// Shortens the table below: TAV_R(Incendie1) stands for NetModeleAlerte_RS_Incendie1. It is
// undefined right after, so as not to leak further.
#define TAV_R(NOM) NetModeleAlerte_RS_##NOM
    // Holds references to the resources, not loaded strings: the texts are fetched only when a
    // template has to be made.
    const struct {
        O origine;
        const TChaineRessource &libelle, &ligne1, &ligne2, &ligne3;
    } lignes[] = {
        {O::OCMA_Pre_Incendie, TAV_R(Incendie), TAV_R(Incendie1), TAV_R(Incendie2),
         TAV_R(Incendie3)},
        {O::OCMA_Pre_Confinement, TAV_R(Confinement), TAV_R(Confinement1), TAV_R(Confinement2),
         TAV_R(Confinement3)},
        {O::OCMA_Pre_Inondation, TAV_R(Inondation), TAV_R(Inondation1), TAV_R(Inondation2),
         TAV_R(Inondation3)},
        {O::OCMA_Pre_Nucleaire, TAV_R(Nucleaire), TAV_R(Nucleaire1), TAV_R(Nucleaire2),
         TAV_R(Nucleaire3)},
        {O::OCMA_Pre_Defaut, TAV_R(Alerte), TAV_R(Defaut1), TAV_R(Defaut2), TAV_R(Defaut3)},
    };
#undef TAV_R
    const auto texte = [](const TChaineRessource &A) { return ChargerChaineRessourceTraduite(A); };
    for (const auto &l : lignes) {
        // The first function finds the template, the last one makes it. As the search looks at the
        // origin and not at the label, a fire template that was renamed is still recognised and is
        // not made twice.
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(modeles, l.origine); }, {}, {},
            [&] {
                // The row operation of the alert-template service's creation from a model
                // (IServiceModeleAlerte.CreerSurModele).
                TypeModeleAlerte m = modeles.Defaut();
                // The text is translated now and stored as such; a later change of language does
                // not alter the template.
                m.Libelle = texte(l.libelle);
                m.ContenuHtml =
                    ContenuModeleAlerte(texte(l.ligne1), texte(l.ligne2), texte(l.ligne3));
                // Indispensable to the next run: without its origin the template would not be
                // found again, and another would be added.
                m.OrigineCreation = l.origine;
                return modeles.Creer(m);
            });
        // A template found is recorded just like one newly made; 0 means there is none to record.
        if (n) modeles.AjouterArticleInitial(n);
    }
}

TNetXi *TInstanciateurModeleAlerte::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetModeleAlerte>(), TXiModeleAlerte::ClassType(),
                                      QStringLiteral("MODELEALERTE"), TypeVersion{2017, 0, 0, 0},
                                      ATaille, AOption, false);
    // Comes after the table's creation because the manager is declared for that very table, under
    // the same class and name.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiModeleAlerte::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxModeleAlerte>(
                                             ABase.BaseXi(), QStringLiteral("MODELEALERTE")));
    return net;
}
