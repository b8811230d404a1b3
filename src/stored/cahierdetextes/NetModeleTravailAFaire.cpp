/*
 * Reads and writes the templates of homework wording, and makes sure the predefined ones exist.
 * Two stored layouts feed one reading template, since the older one only adds a genre that is
 * dropped. The instantiator creates the net table, then declares for it a manager that looks for
 * each of the five predefined wordings and adopts or creates those it does not find by origin.
 */
#include "stored/cahierdetextes/NetModeleTravailAFaire.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"

// These texts serve both to create a predefined template and to recognise an existing one, so
// changing a text also changes what the search by wording matches.
TAV_RESSOURCE(NetModeleTravailAFaire, RS_LeconDuJour, "Leçon du jour")
TAV_RESSOURCE(NetModeleTravailAFaire, RS_Revision, "Révisions")
TAV_RESSOURCE(NetModeleTravailAFaire, RS_Chapitre, "Chapitre")
TAV_RESSOURCE(NetModeleTravailAFaire, RS_Exercices, "Exercices n°")
TAV_RESSOURCE(NetModeleTravailAFaire, RS_Redaction, "Rédaction")

namespace {

template <class TNet>
void LireModeleTAF(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                   TypeModeleTravailAFaire &AArticle) {
    // Only fields present in both layouts may be read here, or the template would not compile for
    // one of them; GenreTAF is therefore left unread.
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    // The teacher is not required, because a template of everyone has none.
    AArticle.NumeroProfesseur =
        TraduireIdentEnNumero(ANet.BaseViVur() ? ANet.BaseViVur()->XiProfesseur : nullptr,
                              AStocke.IdentProfesseur, false, &ANet, AErreurs);
    AArticle.Libelle = AStocke.Libelle;
}

} // namespace

void TNetModeleTravailAFaire::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetModeleTravailAFaire &ANet,
                                                 TypeModeleTravailAFaire &AArticle, uint8_t) {
    LireModeleTAF(*this, AErreurs, ANet, AArticle);
}

void TNetModeleTravailAFaire::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                               const TypeModeleTravailAFaire &AArticle,
                                               TypeNetModeleTravailAFaire &ANet, uint8_t,
                                               uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.IdentProfesseur = TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiProfesseur : nullptr,
                                                 AArticle.NumeroProfesseur, false, this, AErreurs);
    ANet.Libelle = AArticle.Libelle;
}

void TNetModeleTravailAFaireAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetModeleTravailAFaireAvant27 &ANet,
    TypeModeleTravailAFaire &AArticle, uint8_t) {
    LireModeleTAF(*this, AErreurs, ANet, AArticle);
}

void TGestionnaireArticlesInitiauxModeleTravailAFaire::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without a base or its table of templates there is nothing to check or create.
    if (!b || !b->XiModeleTravailAFaire) return;
    TXiModeleTravailAFaire &modeles = *b->XiModeleTravailAFaire;
    // Each row ties an origin, the lasting mark of a predefined template, to its wording.
    const struct {
        TypeOrigineCreationModeleTravailAFaire origine;
        const TChaineRessource &libelle;
    } lignes[] = {{OCMTAF_Pre_LeconDuJour, NetModeleTravailAFaire_RS_LeconDuJour},
                  {OCMTAF_Pre_Revision, NetModeleTravailAFaire_RS_Revision},
                  {OCMTAF_Pre_Chapitre, NetModeleTravailAFaire_RS_Chapitre},
                  {OCMTAF_Pre_Exercices, NetModeleTravailAFaire_RS_Exercices},
                  {OCMTAF_Pre_Redaction, NetModeleTravailAFaire_RS_Redaction}};
    for (const auto &l : lignes) {
        // Loaded in translation, so the comparison and the creation below use the same text.
        const QString libelle = ChargerChaineRessourceTraduite(l.libelle);
        // The steps are passed as functions: find by origin, else find by wording, else create;
        // the third function marks a template found by its wording. A template already bearing the
        // origin is thus recognised even if its wording was changed.
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(modeles, l.origine); },
            [&] {
                // Teacher 0 limits the search to templates of everyone, so a teacher's own
                // "Révisions" is not taken over. The wording has to be identical.
                for (const uint32_t n : modeles.ModelesDuProfesseur(0))
                    if (modeles.GetArticleExistant(n)->Libelle == libelle) return n;
                // 0 means not found. The u suffix matters: both returns of the lambda must deduce
                // the same type as n.
                return 0u;
            },
            [&](uint32_t ANumero) {
                // Works on a copy with only the origin replaced, so the number, teacher and
                // wording stay as found. A "Révisions" of everyone becomes the OCMTAF_Pre_Revision
                // template instead of gaining a twin.
                TypeModeleTravailAFaire m = *modeles.GetArticleExistant(ANumero);
                m.OrigineCreation = l.origine;
                modeles.Modifier(ANumero, m);
            },
            [&] {
                // The template service's creation of a wording of everyone
                // (IServiceModeleTravailAFaire.Creer), then its origin.
                return modeles.Creer(TypeModeleTravailAFaire{0, l.origine, 0, libelle});
            });
    }
}

TNetXi *TInstanciateurModeleTravailAFaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    // A base below 27 gets the layout with the extra genre. The minimum version depends on the
    // product, and is given for two of them only.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetModeleTravailAFaireAvant27>()}},
                     ClasseNetXi<TNetModeleTravailAFaire>()),
        TXiModeleTravailAFaire::ClassType(), QStringLiteral("MODELETRAVAILAFAIRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Comes after the creation because the manager is declared against the net table just made.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiModeleTravailAFaire::ClassType(),
        Creer<TGestionnaireArticlesInitiauxModeleTravailAFaire>(
            ABase.BaseXi(), QStringLiteral("MODELETRAVAILAFAIRE")));
    return net;
}
