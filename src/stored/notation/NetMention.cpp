/*
 * Copies mentions between their stored rows and the records in memory, for the current layout and
 * two older ones, and gives an empty base its first mentions. Instancier picks the layout from the
 * base's version and the first stored version from the product, then declares the manager of the
 * initial rows. ApresCreationArticlesInitiaux does the filling, with labels from
 * LibelleMentionInitiale.
 */
#include "stored/notation/NetMention.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetMention, RS_MiseEnGardePourLaConduite, "Mise en garde pour la conduite")

void TNetMention::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetMention &ANet,
                                     TypeMention &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Imprimee = ANet.Imprimee;
    AArticle.Ordre = ANet.Ordre;
}

void TNetMention::ConvertirVersNet(TPtr<IErreur> &, const TypeMention &AArticle,
                                   TypeNetMention &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Imprimee = AArticle.Imprimee;
    ANet.Ordre = AArticle.Ordre;
}

// Ordre is not assigned, so whatever AArticle held on entry stays there.
void TNetMentionAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &,
                                                const TypeNetMentionAvant27_0_0 &ANet,
                                                TypeMention &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Imprimee = ANet.Imprimee;
}

// Imprimee and Ordre both stay as the caller set them in AArticle.
void TNetMentionAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &,
                                                const TypeNetMentionAvant26_0_0 &ANet,
                                                TypeMention &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.OrigineCreation = ANet.OrigineCreation;
}

// The conduct warning takes its initial label from the resource above; the other origins take
// theirs from LibelleMentionPredefinie.
QString LibelleMentionInitiale(TypeOrigineCreationMention AOrigine) {
    return AOrigine == OCMent_Expl_AvertissementDeConduite
               ? ChargerChaineRessourceTraduite(NetMention_RS_MiseEnGardePourLaConduite)
               : LibelleMentionPredefinie(AOrigine);
}

void TGestionnaireArticlesInitiauxMention::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    if (ANombreArticlesAvant != 0 || !b || !b->XiMention) return;
    TXiMention &mentions = *b->XiMention;
    for (const auto o : {OCMent_Expl_Felicitations, OCMent_Expl_Encouragements,
                         OCMent_Expl_AvertissementDeTravail, OCMent_Expl_AvertissementDeConduite}) {
        // The same text serves for the search by label and for the creation, so a row made here
        // would be found by either.
        const QString libelle = LibelleMentionInitiale(o);
        // The functions are handed over in this order: find by origin, find by label, adopt the
        // row found by label, create. Origin comes first because a user may have renamed a mention
        // that still carries its origin.
        ArticleFixe(
            false, [&] { return mentions.NumeroMentionDOrigine(o); },
            [&] { return mentions.NumeroMentionDeLibelle(libelle); },
            [&](uint32_t ANumero) {
                // Works on a copy of the whole row and changes the origin alone, so the label, the
                // printing and the order of an adopted mention survive.
                TypeMention m = *mentions.GetArticleExistant(ANumero);
                m.OrigineCreation = o;
                mentions.Modifier(ANumero, m);
            },
            [&] {
                // The mention service's creation of a label (IServiceMention.Creer), the
                // origin given at once rather than by a second write.
                TypeMention m;
                // The defaults go in first; set later, they could wipe out the label and the
                // origin.
                mentions.ValeursParDefautDe(m);
                m.Libelle = libelle;
                m.OrigineCreation = o;
                return mentions.Creer(m);
            });
    }
}

// The limits are exclusive and rise: a base at 25 gets the layout before 26, one at 26 the layout
// before 27, and one at 27 or above the current layout.
TNetXi *TInstanciateurMention::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                         {{{26, 0, 0, 0}, ClasseNetXi<TNetMentionAvant26_0_0>()},
                                          {{27, 0, 0, 0}, ClasseNetXi<TNetMentionAvant27_0_0>()}},
                                         ClasseNetXi<TNetMention>()),
                            TXiMention::ClassType(), QStringLiteral("MENTION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {10, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiMention::ClassType(),
        Creer<TGestionnaireArticlesInitiauxMention>(ABase.BaseXi(), QStringLiteral("MENTION")));
    return net;
}
