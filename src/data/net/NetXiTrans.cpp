/*
 * Translates an article's references between stored identifiers and in-memory numbers, and runs
 * the table's writes between the layout's hooks. The translators report a missing target in the
 * caller's error tree and return 0, so a conversion can go on and gather further errors. The
 * TNetXiTrans methods use Table() untested and need a stored form that has a table.
 */
#include "data/net/NetXiTrans.h"

#include "data/net/NetException.h"

#include "data/tables/coeur/NotificationXi.h"
#include "data/tables/references/XiClientServeur.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetXiTrans, RS_ErreurDeserialisation, "Erreur conversion déserialisation %s")
TAV_RESSOURCE(NetXiTrans, RS_ErreurSerialisation, "Erreur conversion sérialisation %s")
TAV_RESSOURCE(NetXiTrans, RS_ErreurDeserialisationNet, "Erreur conversion déserialisation %s (%s)")
TAV_RESSOURCE(NetXiTrans, RS_Ident, "%s - IDENT = %d")
TAV_RESSOURCE(NetXiTrans, RS_Numero, "%s - Numero = %d")
TAV_RESSOURCE(NetXiTrans, RS_ArticleInexistant, "Article inexistant %s")
TAV_RESSOURCE(NetXiTrans, RS_TableInexistante, "Table inexistante")
TAV_RESSOURCE(NetXiTrans, RS_TableObsolete, "Table obsolète et supprimée")

namespace {
QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// AErreurs may arrive empty, since the typed level resets it before each conversion; the reference
// lets the first error fill it.
void AjouterSousTitre(TPtr<IErreur> &AErreurs, const QString &ATitre, const QString &AMessage) {
    AjouterErreurSousTitre(AErreurs, ATitre, NouvelleErreur(AMessage));
}

QString NomCible(const TXiClientServeur_ *ATable) {
    return ATable ? Format(Texte(NetXiTrans_RS_ArticleInexistant), ATable->NomClasse())
                  : Texte(NetXiTrans_RS_TableInexistante);
}

QString NomProprietaire(const TNetXi *AProprietaire) {
    return AProprietaire ? AProprietaire->NomClasseTable() : Texte(NetXiTrans_RS_TableObsolete);
}
} // namespace

uint32_t TraduireIdentEnNumero(const TXiClientServeur_ *ATable, uint32_t AIdent, bool AObligatoire,
                               const TNetXi *AProprietaire, TPtr<IErreur> &AErreurs,
                               bool AUtiliserDefaut, uint32_t ADefaut) {
    // A result of 0 from NumeroDeIdent means not found and falls through to the cases below, as a
    // null table does.
    if (AIdent != 0 && ATable)
        if (const uint32_t n = ATable->NumeroDeIdent(AIdent)) return n;
    // Tested before the default: identifier 0, not obligatory, with ADefaut 5 gives 0, not 5.
    if (AIdent == 0 && !AObligatoire) return 0;
    // The default replaces the error: an unknown identifier 7 with ADefaut 5 gives 5 and leaves
    // AErreurs untouched.
    if (AUtiliserDefaut) return ADefaut;
    AjouterSousTitre(
        AErreurs,
        Format(Texte(NetXiTrans_RS_ErreurDeserialisation), NomProprietaire(AProprietaire)),
        Format(Texte(NetXiTrans_RS_Ident), NomCible(ATable), AIdent));
    // Same value as an empty optional reference; only AErreurs tells the two apart.
    return 0;
}

uint32_t TraduireNumeroEnIdent(const TXiClientServeur_ *ATable, uint32_t ANumero, bool AObligatoire,
                               const TNetXi *AProprietaire, TPtr<IErreur> &AErreurs,
                               bool AUtiliserDefaut, uint32_t ADefaut) {
    // The cases keep the order used in TraduireIdentEnNumero, so a reference is judged alike in
    // both directions.
    if (ANumero != 0 && ATable)
        if (const uint32_t i = ATable->IdentDeNumero(ANumero)) return i;
    if (ANumero == 0 && !AObligatoire) return 0;
    if (AUtiliserDefaut) return ADefaut;
    AjouterSousTitre(
        AErreurs, Format(Texte(NetXiTrans_RS_ErreurSerialisation), NomProprietaire(AProprietaire)),
        Format(Texte(NetXiTrans_RS_Numero), NomCible(ATable), ANumero));
    return 0;
}

void AjouterErreurDeserialisation(const TNetXi *ANet, TPtr<IErreur> &AErreurs,
                                  const QString &AMessage) {
    // Titled by tag and class, so these faults gather apart from failed translations, which are
    // titled by the table's class.
    AjouterSousTitre(
        AErreurs,
        Format(Texte(NetXiTrans_RS_ErreurDeserialisationNet), ANet->Tag(), ANet->ClassName()),
        AMessage);
}

void AjouterErreurSerialisation(const TNetXi *ANet, TPtr<IErreur> &AErreurs,
                                const QString &AMessage) {
    AjouterSousTitre(AErreurs, Format(Texte(NetXiTrans_RS_ErreurSerialisation), ANet->Tag()),
                     AMessage);
}

// If Creer raises, the after hook does not run, so an override cannot rely on the two being
// paired.
uint32_t TNetXiTrans::CreerArticleNet(const void *AArticle) {
    NotifierAvantCreation(AArticle);
    const uint32_t n = Table()->Creer(AArticle);
    NotifierApresCreation(n);
    return n;
}

void TNetXiTrans::ModifierArticleNet(uint32_t ANumero, const void *AArticle) {
    NotifierAvantModification(ANumero, AArticle);
    Table()->Modifier(ANumero, AArticle);
    NotifierApresModification(ANumero);
}

void TNetXiTrans::SupprimerArticleNet(const TCardinalDynArray &ANumeros) {
    // Last point where a hook can still look the articles up; the after hook gets the same numbers
    // once Supprimer has run.
    NotifierAvantSuppression(ANumeros);
    Table()->Supprimer(ANumeros);
    NotifierApresSuppression(ANumeros);
}

void TNetXiTrans::SignalerCreationArticle(uint32_t ANumero) {
    // A table may have no publisher, and nothing is sent when nobody listens. The layout's own
    // hooks are not called on this path.
    if (INotificationXi *n = Table()->Notification())
        if (n->AEcouteurs(*Table())) n->Notifier(*Table(), cNotifApresCreation, {ANumero}, nullptr);
}

void TNetXiTrans::SignalerModificationArticle(uint32_t ANumero) {
    if (INotificationXi *n = Table()->Notification())
        if (n->AEcouteurs(*Table()))
            n->Notifier(*Table(), cNotifApresModification, {ANumero}, nullptr);
}
