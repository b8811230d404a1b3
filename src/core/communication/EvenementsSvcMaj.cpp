/*
 * Describes the update service's journal events by a catalogue instead of by code for each class.
 * An entry gives an event its fields, its sentence and the rule that builds it, and
 * TEvenementSvcMaj holds one value for each field at the same position. Everything else walks that
 * table: access by name, the message, the XML attributes and the binary form. The order of fields
 * in an entry is therefore part of the stored format and of the message rules.
 * DeclarerEvenementsSvcMaj makes the classes known to the journal.
 */
#include "core/communication/EvenementsSvcMaj.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/texte/Conversions.h"
#include "core/xml/XMLUtils.h"

// A plain %s or %d takes the next argument, while %1:s names its argument by position, counted
// from 0. In the first sentence the entry's {1, 0} passes the version and then the product, so
// %1:s yields the product and %0:s the version.
TAV_RESSOURCE(EvenementsSvcMaj, RS_NouvelleVersion,
              "%1:s – La nouvelle version %0:s est disponible.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ServeurOccupe,
              "%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas "
              "prioritaire.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_PlaceDisponibleInsuffisante,
              "%s : Téléchargement annulé - La place disponible sur le lecteur %s est insuffisante "
              "(%d Mo restant)")
TAV_RESSOURCE(EvenementsSvcMaj, RS_FichierNonSigne,
              "%s : Le fichier reçu n'est pas correctement signé.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_FinInstallation, "%0:s – Mise à jour réussie dans : %1:s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_DemInst, "%0:s – Demande d'installation via le produit %1:s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RelServ, "Relancement du service Windows %s : %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RelServSucces, "Opération effectuée avec succès")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RelServImpossible,
              "Relancement du service Windows %s impossible (raison %d)")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RelServEchec, "Echec du relancement du service Windows %s (%s)")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RaisonInconnue, "raison inconnue")
TAV_RESSOURCE(EvenementsSvcMaj, RS_OperationTarde, "L'opération tarde à être effectuée.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_StopNT, "Arrêt du service Windows : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_EchecServiceNT, "Echec de l'arrêt du service Windows %s : %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RelanProc, "Relancement du processus %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_EffacTele,
              "Le fichier d'installation suivant a été supprimé : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_InstChang,
              "%s – Installation annulée : lors de la demande d'installation le produit n'était "
              "pas dans la version actuelle.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_PathProcessus, "%s – Impossible de faire un open process.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_KillProc,
              "%s – Arrêt du processus suite à un échec de fermeture.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_EchecKillProc, "%s – L'arrêt du processus a échoué : %d.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_DebutInst, "%s – Installation de la mise à jour dans : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ArretApp, "%s – Demande d'arrêt de l'application.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrImp, "Erreur lors de l'installation : Erreur %d.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrPre, "Erreur du programme d'installation : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrInstCreatProc,
              "Erreur lors de la création du processus de l'installation : %d.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErreurTeleIna,
              "Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_TimeOut, "L'installation a échoué : délai dépassé.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_EnreProd,
              "%s – Mise à jour automatique : premier référencement.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_EnreNouvInstProd,
              "%s – Mise à jour automatique : nouveau référencement.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_EnreMajProd,
              "%s – Mise à jour automatique : mise à jour du référencement.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrConnex,
              "%s – Impossible de communiquer avec la mise à jour automatique.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrNamedPipeMess, "Erreur de communication : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrNamedPipe, "%0:s - processus : %1:s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_DesactivationMajAuto,
              "%s – Désactivation de la mise à jour automatique.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ActivationMajAuto,
              "%s – Activation de la mise à jour automatique.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ActivationMajSilencieuse,
              "%s – Activation de la mise à jour silencieuse à %d:%s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_MeillVers,
              "%s – Vérification de la version disponible : version %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_TraceInfo,
              "Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_DossierInaccessible,
              "Le produit %0:s ne peut pas être mis à jour car le service de mise à jour ne "
              "parvient pas à écrire dans le dossier %1:s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_RefusArret,
              "%s - Refus d'installation pour raisons produits : %s dans le chemin %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_VersionExacte, "%s – La version %s a été trouvée.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_FinTele, "%s – Téléchargement de la mise à jour réussi.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_DebTel,
              "%0:s – Démarrage du téléchargement de la mise à jour (%1:s).")
TAV_RESSOURCE(EvenementsSvcMaj, RS_Clean, "Suppression de l'installation : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_PertInter, "Pas de connexion internet.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_Fermeture, "Fermeture du service de mise à jour.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_InterOK, "Connexion internet établie.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_Demarrage, "Démarrage de Mise à jour automatique.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ChangProx, "Modification des paramètres de proxy http.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrTele, "%s – Echec du téléchargement de la mise à jour : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_TypeMimeInvalid,
              "%s – Type MIME Invalide : %s  - Contenu de la réponse : %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrHttp, "Erreur Téléchargement. Erreur http %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrConnecWinHttp,
              "Connexion internet impossible. Erreur http %d.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ErrSoapServeur, "%s – Erreur SOAP : %s.")
TAV_RESSOURCE(EvenementsSvcMaj, RS_LangueReussi, "Téléchargement réussi de %s vers %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_LangueEchecCode,
              "Echec téléchargement de %s. Message d'erreur : %s (code %s)")
TAV_RESSOURCE(EvenementsSvcMaj, RS_LangueEchec, "Echec téléchargement de %s. Message d'erreur : %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_LangueInattendue,
              "Erreur inattendue lors du téléchargement de langues supplémentaires. Message "
              "d'erreur : %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ChampInconnu, "L'événement %s n'a pas de champ %s")
TAV_RESSOURCE(EvenementsSvcMaj, RS_ClasseInconnue, "Classe d'événement inconnue : %s")

namespace {

// The position of a name is the number held for it, so the order must be that of the SRSW_
// constants tested in TexteRegle. The XML form stores the name and the binary form the number, so
// reordering would change the meaning of stored binary events.
const QList<QString> ValeursRelancement{QStringLiteral("SRSW_Succes"), QStringLiteral("SRSW_Echec"),
                                        QStringLiteral("SRSW_Exception"),
                                        QStringLiteral("SRSW_DemarrageLongEnCours")};
// The same rule holds here with the SEASW_ constants: positions 0 to 2 are names, and 3, the size
// of the list, stands for a text that matched none.
const QList<QString> ValeursEchecArret{QStringLiteral("SEASW_Echec"),
                                       QStringLiteral("SEASW_Exception"),
                                       QStringLiteral("SEASW_ArretLongEnCours")};

// These short helpers keep the catalogue readable; each one ties a field name to the kind that
// decides how its value is converted, stored and shown.
TypeChampEvenementSvcMaj S(const char16_t *ANom) { return {ANom, gceTexte}; }
TypeChampEvenementSvcMaj I(const char16_t *ANom) { return {ANom, gceEntier}; }
TypeChampEvenementSvcMaj C(const char16_t *ANom) { return {ANom, gceCardinal}; }
TypeChampEvenementSvcMaj B(const char16_t *ANom) { return {ANom, gceBooleen}; }
// Only the address of the list is kept, so the list must live as long as the catalogue; those
// passed here have static storage.
TypeChampEvenementSvcMaj E(const char16_t *ANom, const QList<QString> &AValeurs) {
    return {ANom, gceEnumeration, &AValeurs};
}

// The catalogue: each class, its attributes in write order, its text and the fields that
// fill it.
const QList<TypeDescriptionEvenementSvcMaj> &Catalogue() {
    // Built at the first call and never changed, so references to its entries stay valid. The last
    // numbers of an entry are field positions, in the order the sentence wants them: for the
    // insufficient space event, {0, 2, 1} passes product, drive and free space, although the free
    // space is stored before the drive. A field may be stored without being shown, as "param" is.
    // An entry that names a rule leaves this list empty, because TexteRegle chooses both the
    // sentence and its arguments.
    static const QList<TypeDescriptionEvenementSvcMaj> c{
        {u"TEvenementNouvelleVersion",
         {S(u"produit"), S(u"version")},
         &EvenementsSvcMaj_RS_NouvelleVersion,
         {1, 0}},
        {u"TEvenementServeurOccupe", {S(u"produit")}, &EvenementsSvcMaj_RS_ServeurOccupe, {0}},
        {u"TEvenementPlaceDisponibleInsuffisante",
         {S(u"produit"), I(u"placelibre"), S(u"lecteur")},
         &EvenementsSvcMaj_RS_PlaceDisponibleInsuffisante,
         {0, 2, 1}},
        {u"TEvenementFichierNonSigne", {S(u"produit")}, &EvenementsSvcMaj_RS_FichierNonSigne, {0}},
        {u"TEvenementFinInstallation",
         {S(u"produit"), S(u"chemin")},
         &EvenementsSvcMaj_RS_FinInstallation,
         {0, 1}},
        {u"TEvenementDemInst", {S(u"produit"), S(u"chemin")}, &EvenementsSvcMaj_RS_DemInst, {0, 1}},
        {u"TEvenementRelServNT",
         {S(u"servNT"), S(u"message"), E(u"statut", ValeursRelancement), C(u"raisonarret")},
         &EvenementsSvcMaj_RS_RelServ,
         {},
         rteRelancementService},
        {u"TEvenementStopNT", {S(u"servNT")}, &EvenementsSvcMaj_RS_StopNT, {0}},
        {u"TEvenementEchecServiceNT",
         {S(u"servNT"), S(u"message"), E(u"statut", ValeursEchecArret)},
         &EvenementsSvcMaj_RS_EchecServiceNT,
         {},
         rteEchecArretService},
        {u"TEvenementRelanProc", {S(u"processus")}, &EvenementsSvcMaj_RS_RelanProc, {0}},
        {u"TEvenementEffacTele", {S(u"chemin")}, &EvenementsSvcMaj_RS_EffacTele, {0}},
        {u"TEvenementInstChang", {S(u"produit")}, &EvenementsSvcMaj_RS_InstChang, {0}},
        {u"TEvenementPathProcessus", {S(u"processus")}, &EvenementsSvcMaj_RS_PathProcessus, {0}},
        {u"TEvenementKillProc", {S(u"processus")}, &EvenementsSvcMaj_RS_KillProc, {0}},
        {u"TEvenementEchecKillProc",
         {S(u"processus"), C(u"exitCode")},
         &EvenementsSvcMaj_RS_EchecKillProc,
         {0, 1}},
        {u"TEvenementDebutInst",
         {S(u"produitTelecharge"), S(u"cheminInstalle"), S(u"param")},
         &EvenementsSvcMaj_RS_DebutInst,
         {0, 1}},
        {u"TEvenementArretApp", {S(u"nomApplication")}, &EvenementsSvcMaj_RS_ArretApp, {0}},
        {u"TEvenementErrImp", {C(u"erreurProc")}, &EvenementsSvcMaj_RS_ErrImp, {0}},
        {u"TEvenementErrPre", {S(u"stringErreur")}, &EvenementsSvcMaj_RS_ErrPre, {0}},
        {u"TEvenementErrInstCreatProc",
         {C(u"cardinalErreur")},
         &EvenementsSvcMaj_RS_ErrInstCreatProc,
         {0}},
        {u"TEvenementErreurTeleIna",
         {S(u"StringErreur"), S(u"CheminExe")},
         &EvenementsSvcMaj_RS_ErreurTeleIna,
         {1, 0}},
        {u"TEvenementTimeOut", {C(u"timeOut")}, &EvenementsSvcMaj_RS_TimeOut, {}},
        {u"TEvenementEnreProd", {S(u"produit")}, &EvenementsSvcMaj_RS_EnreProd, {0}},
        {u"TEvenementEnreNouvInstProd",
         {S(u"produit")},
         &EvenementsSvcMaj_RS_EnreNouvInstProd,
         {0}},
        {u"TEvenementEnreMajProd", {S(u"produit")}, &EvenementsSvcMaj_RS_EnreMajProd, {0}},
        {u"TEvenementErrConnex", {S(u"produit")}, &EvenementsSvcMaj_RS_ErrConnex, {0}},
        {u"TEvenementErrNamedPipeMess",
         {S(u"message")},
         &EvenementsSvcMaj_RS_ErrNamedPipeMess,
         {0}},
        {u"TEvenementErrNamedPipe",
         {S(u"produit"), S(u"processInfo")},
         &EvenementsSvcMaj_RS_ErrNamedPipe,
         {0, 1}},
        {u"TEvenementChangOpt",
         {S(u"produit"), B(u"majAuto"), B(u"heureFixe"), C(u"horaire")},
         &EvenementsSvcMaj_RS_ActivationMajAuto,
         {},
         rteChangementOptions},
        {u"TEvenementMeillVers",
         {S(u"version"), S(u"produit")},
         &EvenementsSvcMaj_RS_MeillVers,
         {1, 0}},
        {u"TEvenementTraceInfo",
         {S(u"produit"), S(u"version")},
         &EvenementsSvcMaj_RS_TraceInfo,
         {1, 0}},
        {u"TEvenementDossierInaccessible",
         {S(u"produit"), S(u"dossier")},
         &EvenementsSvcMaj_RS_DossierInaccessible,
         {0, 1}},
        {u"TEvenementRefusArret",
         {S(u"produit"), S(u"message"), S(u"chemin")},
         &EvenementsSvcMaj_RS_RefusArret,
         {0, 1, 2}},
        {u"TEvenementVersionExacte",
         {S(u"version"), S(u"produit")},
         &EvenementsSvcMaj_RS_VersionExacte,
         {1, 0}},
        {u"TEvenementFinTele", {S(u"produit")}, &EvenementsSvcMaj_RS_FinTele, {0}},
        {u"TEvenementDebTel", {S(u"produit"), S(u"url")}, &EvenementsSvcMaj_RS_DebTel, {0, 1}},
        {u"TEvenementClean", {S(u"produit")}, &EvenementsSvcMaj_RS_Clean, {0}},
        {u"TEvenementPertInter", {}, &EvenementsSvcMaj_RS_PertInter, {}},
        {u"TEvenementFermeture", {}, &EvenementsSvcMaj_RS_Fermeture, {}},
        {u"TEvenementInterOK", {}, &EvenementsSvcMaj_RS_InterOK, {}},
        {u"TEvenementDemarrage", {}, &EvenementsSvcMaj_RS_Demarrage, {}},
        {u"TEvenementChangProx", {}, &EvenementsSvcMaj_RS_ChangProx, {}},
        {u"TEvenementErrTele",
         {S(u"produit"), S(u"message")},
         &EvenementsSvcMaj_RS_ErrTele,
         {0, 1}},
        {u"TEvenementTypeMimeInvalid",
         {S(u"produit"), S(u"typeMime"), S(u"message")},
         &EvenementsSvcMaj_RS_TypeMimeInvalid,
         {0, 1, 2}},
        {u"TEvenementErrHttp", {S(u"status")}, &EvenementsSvcMaj_RS_ErrHttp, {0}},
        {u"TEvenementErrConnecWinHttp",
         {I(u"codeErreur")},
         &EvenementsSvcMaj_RS_ErrConnecWinHttp,
         {0}},
        {u"TEvenementErrSoapServeur",
         {S(u"message"), S(u"produit")},
         &EvenementsSvcMaj_RS_ErrSoapServeur,
         {1, 0}},
        {u"TEvenementTelechargementLangue",
         {I(u"natureevenement"), S(u"codehttp"), S(u"chaineerreur"), S(u"url"), S(u"fichier")},
         &EvenementsSvcMaj_RS_LangueReussi,
         {},
         rteTelechargementLangue},
    };
    return c;
}

// Inside TEvenementSvcMaj the member Texte hides this function, which is why the calls there are
// written ::Texte.
QString Texte(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// "exitCode" alone tolerates a text that is no number.
const QString ChampToleant = QStringLiteral("exitCode");

} // namespace

const QList<TypeDescriptionEvenementSvcMaj> &CatalogueEvenementsSvcMaj() { return Catalogue(); }

// The name must match exactly, case included. An unknown class raises an exception, so the
// reference returned is always that of a real entry.
const TypeDescriptionEvenementSvcMaj &DescriptionEvenementSvcMaj(const QString &AClasse) {
    for (const TypeDescriptionEvenementSvcMaj &d : Catalogue())
        if (AClasse == QStringView(d.Classe)) return d;
    throw Exception(Format(::Texte(EvenementsSvcMaj_RS_ClasseInconnue), AClasse));
}

// --- TEvenementSvcMaj ---

TEvenementSvcMaj::TEvenementSvcMaj(bool AAutoLiberer,
                                   const TypeDescriptionEvenementSvcMaj &ADescription)
    : TObjetSerialisable(AAutoLiberer), FDescription(ADescription),
      FValeurs(ADescription.Champs.size()) {}

// The position found serves both the description and FValeurs, which the constructor sizes from
// the same field list. A misspelt name raises an exception instead of reading another field.
int TEvenementSvcMaj::Indice(const QString &AChamp) const {
    for (int i = 0; i < FDescription.Champs.size(); ++i)
        if (AChamp == QStringView(FDescription.Champs[i].Nom)) return i;
    throw Exception(Format(::Texte(EvenementsSvcMaj_RS_ChampInconnu),
                           QString::fromUtf16(FDescription.Classe), AChamp));
}

// Reads the text part of the value whatever the kind of the field; a number is not converted to
// text here.
QString TEvenementSvcMaj::Texte(const QString &AChamp) const {
    return FValeurs[Indice(AChamp)].Texte;
}

// For an enumeration this is the position in its list of names, and for a boolean 0 or 1.
int64_t TEvenementSvcMaj::Nombre(const QString &AChamp) const {
    return FValeurs[Indice(AChamp)].Nombre;
}

// The kind is not checked: a text given to a numeric field is kept, but neither the message nor
// the stored forms use it.
void TEvenementSvcMaj::SetTexte(const QString &AChamp, const QString &AValeur) {
    FValeurs[Indice(AChamp)].Texte = AValeur;
}

// The value is brought into the range of the field's kind, so that memory holds what the stored
// forms can carry. For example, -1 becomes 4294967295 in a cardinal field, 256 becomes 0 in an
// enumeration, and 5 becomes 1 in a boolean. On a text field the call has no effect, but an
// unknown name still raises.
void TEvenementSvcMaj::SetNombre(const QString &AChamp, int64_t AValeur) {
    const int i = Indice(AChamp);
    switch (FDescription.Champs[i].Genre) {
    case gceEntier: FValeurs[i].Nombre = int32_t(AValeur); break;
    case gceCardinal: FValeurs[i].Nombre = uint32_t(AValeur); break;
    case gceBooleen: FValeurs[i].Nombre = AValeur != 0; break;
    case gceEnumeration: FValeurs[i].Nombre = uint8_t(AValeur); break;
    case gceTexte: break;
    }
}

// Format needs the argument in its real type. A cardinal is passed unsigned, otherwise 4294967295
// would be shown as -1; booleans and enumerations go as plain integers.
QVariant TEvenementSvcMaj::Argument(int AIndice) const {
    const TValeur &v = FValeurs[AIndice];
    switch (FDescription.Champs[AIndice].Genre) {
    case gceTexte: return v.Texte;
    case gceCardinal: return QVariant::fromValue(uint32_t(v.Nombre));
    default: return QVariant::fromValue(int32_t(v.Nombre));
    }
}

// For an ordinary event the fields are picked in the entry's order. With version "5.2" and product
// "Prog", the entry {1, 0} of TEvenementMeillVers gives "Prog – Vérification de la version
// disponible : version 5.2."
QString TEvenementSvcMaj::GetMessage() {
    if (FDescription.Regle != rteModele) return TexteRegle();
    QVariantList arguments;
    for (const int i : FDescription.Arguments) arguments.append(Argument(i));
    return Format(::Texte(*FDescription.Texte), arguments);
}

// Builds the sentences that depend on the values themselves. Fields are addressed by their
// position in the catalogue entry, so moving a field there requires the same change here.
// TexteRegle returns an empty text when the status of a service restart or the nature of a
// language download is not a known one.
QString TEvenementSvcMaj::TexteRegle() {
    const auto nombre = [this](int i) { return FValeurs[i].Nombre; };
    const auto texte = [this](int i) { return FValeurs[i].Texte; };
    switch (FDescription.Regle) {
    case rteRelancementService: {
        const QString service = texte(0);
        // Positions in this event: 0 the service, 1 the message, 2 the status, 3 the stop reason.
        switch (nombre(2)) {
        case SRSW_Succes:
            return Format(::Texte(EvenementsSvcMaj_RS_RelServ), service,
                          ::Texte(EvenementsSvcMaj_RS_RelServSucces));
        case SRSW_Echec:
            // A reason other than zero is quoted by its number, so 5 ends the sentence with
            // "impossible (raison 5)"; zero means that none is known and selects the general
            // failure text.
            if (nombre(3) != 0)
                return Format(::Texte(EvenementsSvcMaj_RS_RelServImpossible), service,
                              uint32_t(nombre(3)));
            return Format(::Texte(EvenementsSvcMaj_RS_RelServEchec), service,
                          ::Texte(EvenementsSvcMaj_RS_RaisonInconnue));
        case SRSW_Exception:
            // Here the cause is the stored message; the other outcomes do not show it.
            return Format(::Texte(EvenementsSvcMaj_RS_RelServEchec), service, texte(1));
        case SRSW_DemarrageLongEnCours:
            return Format(::Texte(EvenementsSvcMaj_RS_RelServ), service,
                          ::Texte(EvenementsSvcMaj_RS_OperationTarde));
        // A status name not recognised in the XML is held as 4, the size of its list, and so ends
        // here with an empty message.
        default: return {};
        }
    }
    case rteEchecArretService: {
        // Left empty for an unknown status: the sentence is still produced with the service's
        // name, unlike the restart event, whose whole text is then empty.
        QString raison;
        switch (nombre(2)) {
        case SEASW_Echec: raison = ::Texte(EvenementsSvcMaj_RS_RaisonInconnue); break;
        case SEASW_Exception: raison = texte(1); break;
        case SEASW_ArretLongEnCours: raison = ::Texte(EvenementsSvcMaj_RS_OperationTarde); break;
        default: break;
        }
        return Format(::Texte(EvenementsSvcMaj_RS_EchecServiceNT), texte(0), raison);
    }
    case rteChangementOptions: {
        // The fields are tested from the widest to the narrowest: with automatic update off, the
        // fixed hour and the time are ignored, and without a fixed hour the time alone is ignored.
        if (nombre(1) == 0)
            return Format(::Texte(EvenementsSvcMaj_RS_DesactivationMajAuto), texte(0));
        if (nombre(2) == 0) return Format(::Texte(EvenementsSvcMaj_RS_ActivationMajAuto), texte(0));
        // Minutes after midnight.
        const uint32_t horaire = uint32_t(nombre(3));
        // The hour is passed as a number and the minutes as a text padded to two digits: 125 gives
        // 2 and "05", shown as "2:05". The total is not limited to one day, so 1500 would read
        // "25:00".
        return Format(::Texte(EvenementsSvcMaj_RS_ActivationMajSilencieuse), texte(0),
                      uint32_t(horaire / 60),
                      QStringLiteral("%1").arg(uint(horaire % 60), 2, 10, QChar(u'0')));
    }
    case rteTelechargementLangue:
        // The first field tells the outcome: 0 a file received, 1 a failed download, 2 an
        // unexpected error. For 0 the sentence takes the address and then the file.
        switch (nombre(0)) {
        case 0: return Format(::Texte(EvenementsSvcMaj_RS_LangueReussi), texte(3), texte(4));
        case 1:
            // The code is optional, and a sentence without it exists so that no empty parentheses
            // are shown. The arguments do not follow the field order: address (3), error text (2),
            // then code (1).
            if (!texte(1).isEmpty())
                return Format(::Texte(EvenementsSvcMaj_RS_LangueEchecCode), texte(3), texte(2),
                              texte(1));
            return Format(::Texte(EvenementsSvcMaj_RS_LangueEchec), texte(3), texte(2));
        // Only the error text is used, as this sentence speaks of the languages in general and not
        // of one address.
        case 2: return Format(::Texte(EvenementsSvcMaj_RS_LangueInattendue), texte(2));
        default: return {};
        }
    // GetMessage handles rteModele itself and does not come here for it.
    case rteModele: break;
    }
    return {};
}

// Writes one attribute for each field, under its catalogue name. Numbers are narrowed to their
// 32-bit type first, so a cardinal above 2147483647 is written as a positive number.
void TEvenementSvcMaj::SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) {
    for (int i = 0; i < FDescription.Champs.size(); ++i) {
        const TypeChampEvenementSvcMaj &c = FDescription.Champs[i];
        const TValeur &v = FValeurs[i];
        QString t;
        switch (c.Genre) {
        case gceTexte: t = v.Texte; break;
        case gceEntier: t = QString::number(int32_t(v.Nombre)); break;
        case gceCardinal: t = QString::number(uint32_t(v.Nombre)); break;
        // These fixed words are not translated; they belong to the stored form that TexteEnBooleen
        // reads back.
        case gceBooleen: t = v.Nombre ? QStringLiteral("True") : QStringLiteral("False"); break;
        // A value outside the type has no name.
        case gceEnumeration: t = c.Valeurs->value(v.Nombre); break;
        }
        EcrireAttribut(ANoeud, QString::fromUtf16(c.Nom), t);
    }
}

// Attributes are found by name, so their order in the node does not matter. Values are stored as
// they are converted: if one conversion raises, the fields before it are already replaced and
// those after it keep their former value.
void TEvenementSvcMaj::DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) {
    for (int i = 0; i < FDescription.Champs.size(); ++i) {
        const TypeChampEvenementSvcMaj &c = FDescription.Champs[i];
        const QString nom = QString::fromUtf16(c.Nom);
        const QString t = LireAttribut(ANoeud, nom);
        TValeur &v = FValeurs[i];
        switch (c.Genre) {
        case gceTexte: v.Texte = t; break;
        case gceEntier: v.Nombre = TexteEnInt32(t); break;
        case gceCardinal: {
            // A 64-bit number is needed to hold both ranges at once. "4294967295" is kept as it
            // is, and "-1" becomes the same value through the conversion to unsigned. A text
            // outside both ranges, or no number at all, goes on to the tolerant field's zero or to
            // the strict conversion.
            int64_t n = 0;
            // What was written (the unsigned text) reads back, and so does a signed one.
            if (EssayerTexteEnInt64(t, n) && n >= INT32_MIN && n <= int64_t(UINT32_MAX))
                v.Nombre = uint32_t(n);
            else if (nom == ChampToleant)
                v.Nombre = 0;
            else
                v.Nombre = TexteEnInt32(t);
            break;
        }
        case gceBooleen: v.Nombre = TexteEnBooleen(t); break;
        case gceEnumeration: {
            // The size of the list is a position no name has, so it marks a text without a match.
            // Among the restart statuses "srsw_echec" gives 1, since case is ignored, and an
            // unknown word gives 4, which SerialiserDansXml would write back as an empty text.
            v.Nombre = c.Valeurs->size();
            for (int k = 0; k < c.Valeurs->size(); ++k)
                if (t.compare((*c.Valeurs)[k], Qt::CaseInsensitive) == 0) v.Nombre = k;
            break;
        }
        }
    }
}

// The binary form holds only the values, one after another, without names, kinds or a count. A
// reader must therefore know the class and use the same catalogue entry; adding, removing or
// moving a field there changes the format. An enumeration is written as its number in one byte,
// not as its name.
void TEvenementSvcMaj::Serialiser(IFormatter *AFormateur, TClass) {
    for (int i = 0; i < FDescription.Champs.size(); ++i) {
        const TValeur &v = FValeurs[i];
        switch (FDescription.Champs[i].Genre) {
        case gceTexte: AFormateur->WriteString(v.Texte); break;
        case gceEntier: AFormateur->WriteLongInt(int32_t(v.Nombre)); break;
        case gceCardinal: AFormateur->WriteLongWord(uint32_t(v.Nombre)); break;
        case gceBooleen: AFormateur->WriteBoolean(v.Nombre != 0); break;
        case gceEnumeration: AFormateur->WriteByte(uint8_t(v.Nombre)); break;
        }
    }
}

// Mirrors Serialiser, kind by kind and in the same order; a read of another width would shift
// everything after it. The byte of an enumeration is not compared with its list, so a number
// without a name can be held; the message rules and the XML writing both allow for that.
void TEvenementSvcMaj::Deserialiser(IFormatter *AFormateur, TClass) {
    for (int i = 0; i < FDescription.Champs.size(); ++i) {
        TValeur &v = FValeurs[i];
        switch (FDescription.Champs[i].Genre) {
        case gceTexte: v.Texte = AFormateur->ReadString(); break;
        case gceEntier: v.Nombre = AFormateur->ReadLongInt(); break;
        case gceCardinal: v.Nombre = AFormateur->ReadLongWord(); break;
        case gceBooleen: v.Nombre = AFormateur->ReadBoolean(); break;
        case gceEnumeration: v.Nombre = AFormateur->ReadByte(); break;
        }
    }
}

// --- TEvenementErrConnecWinHttp ---

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(bool AAutoLiberer)
    : TEvenementSvcMaj(AAutoLiberer,
                       DescriptionEvenementSvcMaj(QStringLiteral("TEvenementErrConnecWinHttp"))) {}

// Delegates first, so that the description is found and the value list sized before SetNombre
// looks up the field. The name here must stay identical to the catalogue's, or the construction
// raises an exception.
TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(int32_t ACode)
    : TEvenementErrConnecWinHttp(true) {
    SetNombre(QStringLiteral("codeErreur"), ACode);
}

// Each class has its metadata declared before its class reference is handed to the journal. This
// has to be done before the journal is expected to recognise these events.
void DeclarerEvenementsSvcMaj() {
// The expansion ends with its own semicolon, so the uses below take none.
#define TAV_DETAIL_DECLARER(CLASSE)                                                                \
    CLASSE::DeclarerMetaInfoClasse();                                                              \
    DeclarerClasseEvenementJournal(CLASSE::ClassType());
    // Applies the macro to the shared list of event classes; the one with its own constructor from
    // a code is named separately after it.
    TAV_EVENEMENTS_SVCMAJ(TAV_DETAIL_DECLARER)
    TAV_DETAIL_DECLARER(TEvenementErrConnecWinHttp)
#undef TAV_DETAIL_DECLARER
}
