#include "core/application/FrameConfigAdminWindows.h"

#include "core/objets/MessageSimple.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/GestionnaireUnites.h"

#include <QDir>
#include <QMetaObject>

TAV_RESSOURCE(FrameConfigAdminWindows, RS_ServiceInstalle_S,
              "Le service Windows %s a bien été installé. Vous pouvez le démarrer.")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ServiceDesinstalle_S,
              "Le service Windows %s a bien été désinstallé.")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_RenouvelerOperation,
              "Veuillez renouveler l'opération plus tard.")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_OperationTarde_S,
              "L'opération sur le service %s tarde à être effectuée.\r\nPeut-être s'agit-il d'un "
              "message bloquant sur le service dans l'attente d'une réponse ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_MiseAJourEnCours_S,
              "L'application associée au service %s est en cours de mise à jour.\r\n\r\nVeuillez "
              "patienter")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_MaximumInstances,
              "Le nombre maximum d'instances de cette application est atteint sur ce poste")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_DeuxServeurs,
              "Impossible de lancer 2 serveurs avec la même ligne de commande.")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_OperationImpossible_S,
              "L'opération sur le service %s n'a pas pu être effectuée !")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ServicesSelectionnes_D, "%d services sélectionnés")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_LancerLeService, "Lancer le service")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_LancerLesServices, "Lancer les services")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ArreterLeService, "Arrêter le service")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ArreterLesServices, "Arrêter les services")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_SupprimerLeService, "Supprimer le service")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_SupprimerLesServices, "Supprimer les services")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConfirmerDemarrer_S,
              "Voulez-vous vraiment démarrer le service %s ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConfirmerArreter_S,
              "Voulez-vous vraiment arrêter le service %s ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConfirmerSupprimer_S,
              "Voulez-vous vraiment supprimer le service %s ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConfirmerDemarrerServices,
              "Voulez-vous vraiment démarrer les services ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConfirmerArreterServices,
              "Voulez-vous vraiment arrêter les services ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConfirmerSupprimerServices,
              "Voulez-vous vraiment supprimer les services ?")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ProxyNonSpecifie, "Le serveur proxy n'est pas spécifié.")
TAV_RESSOURCE(FrameConfigAdminWindows, RS_ConsultationSeule,
              "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez "
              "que les consulter.")

namespace {

QString T(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

bool EstArreteOuSuspendu(uint32_t AEtat) { return AEtat == 1 || AEtat == 7; }

struct TypeTextesAction {
    uint32_t EtatDemande;
    const TChaineRessource *Singulier, *Pluriel, *ConfirmationUn, *ConfirmationPlusieurs;
};

const TypeTextesAction &TextesAction(TFrameConfigAdminWindows::TypeActionService AAction) {
    static const TypeTextesAction Textes[] = {
        {4, &FrameConfigAdminWindows_RS_LancerLeService,
         &FrameConfigAdminWindows_RS_LancerLesServices,
         &FrameConfigAdminWindows_RS_ConfirmerDemarrer_S,
         &FrameConfigAdminWindows_RS_ConfirmerDemarrerServices},
        {1, &FrameConfigAdminWindows_RS_ArreterLeService,
         &FrameConfigAdminWindows_RS_ArreterLesServices,
         &FrameConfigAdminWindows_RS_ConfirmerArreter_S,
         &FrameConfigAdminWindows_RS_ConfirmerArreterServices},
        {0, &FrameConfigAdminWindows_RS_SupprimerLeService,
         &FrameConfigAdminWindows_RS_SupprimerLesServices,
         &FrameConfigAdminWindows_RS_ConfirmerSupprimer_S,
         &FrameConfigAdminWindows_RS_ConfirmerSupprimerServices}};
    return Textes[AAction];
}

} // namespace

TFrameConfigAdminWindows::TFrameConfigAdminWindows()
    : FPeutModifier(GestionnaireUnites().EstJoignable()) {}

bool TFrameConfigAdminWindows::Initialiser(const TypeParamConfigAdminWindows &AParam) {
    try {
        FParam = AParam;
        AfficherOnglets(FParam.Affichages);
        Actualiser();
        if (FPeutModifier && FParam.Affichages.Contient(cawServices)) ConstruireMenuServices();
        // The folder keeps the user's own rights: opening it to every local account would
        // hand a folder named on a command line to all of them.
        if (FPeutModifier && !FParam.DossierConfig.isEmpty()) QDir().mkpath(FParam.DossierConfig);
        // The program's own setting: applied whoever runs the tool.
        if (FParam.InfoProxyHttp.GenreConfig != 0) EcrireConfigProxyParDefaut(FParam.InfoProxyHttp);
        if (FPeutModifier && FParam.ServiceWindows.Action != GASW_Aucune)
            ExecuterActionServiceWindows(FParam.ServiceWindows, FParam.ModeSilencieux,
                                         FParam.SansMessageReussite);
        if (!FPeutModifier && !FParam.Affichages.EstVide())
            MettreMessageEnAttente(3, T(FrameConfigAdminWindows_RS_ConsultationSeule));
    } catch (const Exception &e) {
        MettreMessageEnAttente(0, e.Message());
    }
    return !FParam.Affichages.EstVide();
}

bool TFrameConfigAdminWindows::ExecuterActionServiceWindows(
    const TypeParamGestionServiceWindows &AParam, bool AModeSilencieux, bool ASansMessageReussite) {
    bool resultat = false;
    QString message;
    switch (AParam.Action) {
    case GASW_Aucune: break;
    case GASW_Creation:
    case GASW_CreationDemarrage:
        resultat = TServiceControlManager::InstallerServiceNT(
            AParam.Identifiant, AParam.Titre, AParam.Description, AParam.Executable,
            AParam.LigneDeCommande, AParam.Dependances);
        if (resultat) {
            message =
                Format(T(FrameConfigAdminWindows_RS_ServiceInstalle_S), AParam.NomApplication);
            if (AParam.Action == GASW_CreationDemarrage)
                resultat = OperationService(AParam.Identifiant, 4, AModeSilencieux);
        }
        break;
    case GASW_Suppression:
        resultat = TServiceControlManager::DesinstallerServiceNT(AParam.Identifiant);
        if (resultat)
            message =
                Format(T(FrameConfigAdminWindows_RS_ServiceDesinstalle_S), AParam.NomApplication);
        break;
    case GASW_SuppressionServicesWindowsOrlek:
        TServiceControlManager::DesinstallerServicesOrlek(AParam.CritereTitre, message);
        resultat = true;
        break;
    case GASW_Demarrage: resultat = OperationService(AParam.Identifiant, 4, AModeSilencieux); break;
    case GASW_Arret: resultat = OperationService(AParam.Identifiant, 1, AModeSilencieux); break;
    }
    if (!AModeSilencieux) {
        if (!resultat)
            MessageSimpleErreur(T(FrameConfigAdminWindows_RS_RenouvelerOperation));
        else if (!ASansMessageReussite && !message.isEmpty())
            MessageSimpleInformation(message, QString());
    }
    return resultat;
}

bool TFrameConfigAdminWindows::OperationService(const QString &AIdent, uint32_t AEtatDemande,
                                                bool AModeSilencieux) {
    TypeInfosServiceNT infos;
    TServiceControlManager::GetInfosServiceNT(AIdent, infos);
    uint32_t etat = 0, code = 0;
    const bool resultat =
        TServiceControlManager::ChangerEtatServiceNT(AIdent, AEtatDemande, etat, code);
    ActualiserServices();
    if (!resultat && !AModeSilencieux) {
        QString message;
        if (TServiceControlManager::EstEtatEnAttente(etat))
            message = Format(T(FrameConfigAdminWindows_RS_OperationTarde_S), infos.Titre);
        else if (AEtatDemande == 4 && code == 1000)
            message = Format(T(FrameConfigAdminWindows_RS_MiseAJourEnCours_S), infos.Titre);
        else if (AEtatDemande == 4 && code == 1001)
            message = T(FrameConfigAdminWindows_RS_MaximumInstances);
        else if (AEtatDemande == 4 && code == 1002)
            message = T(FrameConfigAdminWindows_RS_DeuxServeurs);
        else
            message = Format(T(FrameConfigAdminWindows_RS_OperationImpossible_S), infos.Titre);
        MessageSimpleErreur(message);
    }
    return resultat;
}

void TFrameConfigAdminWindows::Actualiser() {
    ActualiserServices();
    // The cryptographic service's rights have no counterpart here: they are always in order.
    try {
        AfficherConfigProxy(LireConfigProxyParDefaut());
        ActiverPanneauProxy(true);
    } catch (...) {
        ActiverPanneauProxy(false);
    }
}

void TFrameConfigAdminWindows::MettreMessageEnAttente(uint8_t AGenre, const QString &AMessage) {
    if (FMessageEnAttente) return;
    FMessageEnAttente = TypeMessage{AGenre, AMessage};
    PosterMessageEnAttente();
}

void TFrameConfigAdminWindows::AfficherMessageEnAttente() {
    if (!FMessageEnAttente) return;
    const TypeMessage message = *FMessageEnAttente;
    FMessageEnAttente.reset();
    AfficherMessageSimple(true, message.Texte, QString(), message.Genre, BoutonMessageOK, nullptr,
                          0, 0, 0, 0);
}

void TFrameConfigAdminWindows::PosterMessageEnAttente() {
    QMetaObject::invokeMethod(
        this, [this] { AfficherMessageEnAttente(); }, Qt::QueuedConnection);
}

TypeInfoProxyHttp TFrameConfigAdminWindows::LireConfigProxyParDefaut() {
    return TypeInfoProxyHttp::GetConfigProxyParDefaut();
}

void TFrameConfigAdminWindows::EcrireConfigProxyParDefaut(const TypeInfoProxyHttp &AInfo) {
    TypeInfoProxyHttp::SetConfigProxyParDefaut(AInfo);
}

void TFrameConfigAdminWindows::ActualiserServices() {
    QStringList selectionnes;
    for (uint32_t ligne : FSelection)
        if (ligne < uint32_t(FServices.size())) selectionnes << FServices[int32_t(ligne)].Titre;
    FServices = TServiceControlManager::ListerServicesOrlek(QString(), QString());
    FSelection.Clear();
    for (int32_t i = 0; i < FServices.size(); ++i)
        if (selectionnes.contains(FServices[i].Titre)) FSelection.Add(uint32_t(i));
    AfficherListeServices();
}

QString TFrameConfigAdminWindows::TexteCellule(int32_t ALigne, TypeColonneService AColonne) const {
    if (ALigne < 0 || ALigne >= FServices.size()) return QString();
    const TypeInfosServiceNT &s = FServices[ALigne];
    switch (AColonne) {
    case csTitre: return s.Titre;
    case csVersion: return s.Version;
    case csEtat: return TServiceControlManager::EtatServiceVersTexte(s);
    case csModeDemarrage: return TServiceControlManager::ModeDemarrageVersTexte(s);
    }
    return QString();
}

std::optional<TColor> TFrameConfigAdminWindows::CouleurEtat(uint32_t AEtat) {
    switch (AEtat) {
    case 2:
    case 4: return CouleurRGB(0, 128, 0);
    case 1:
    case 7: return CouleurRGB(255, 0, 0);
    case 3:
    case 5:
    case 6: return CouleurRGB(255, 128, 0);
    default: return std::nullopt;
    }
}

TFrameConfigAdminWindows::TypeDetailsServices TFrameConfigAdminWindows::Details() const {
    TypeDetailsServices d;
    if (FSelection.Count() == 1) {
        const uint32_t ligne = FSelection[0];
        if (ligne < uint32_t(FServices.size())) {
            d.Description = FServices[int32_t(ligne)].Description;
            d.LigneDeCommande = FServices[int32_t(ligne)].Executable;
            d.LigneDeCommandeActive = FPeutModifier;
        }
    } else if (FSelection.Count() > 1) {
        d.Resume = Format(T(FrameConfigAdminWindows_RS_ServicesSelectionnes_D), FSelection.Count());
    }
    return d;
}

QList<int32_t> TFrameConfigAdminWindows::LignesEligibles(TypeActionService AAction) const {
    QList<int32_t> lignes;
    for (uint32_t ligne : FSelection) {
        if (ligne >= uint32_t(FServices.size())) continue;
        const uint32_t etat = FServices[int32_t(ligne)].Etat;
        if (AAction == asArreter ? etat == 4 : EstArreteOuSuspendu(etat)) lignes << int32_t(ligne);
    }
    return lignes;
}

TFrameConfigAdminWindows::TypeEtatAction
TFrameConfigAdminWindows::EtatAction(TypeActionService AAction) const {
    const qsizetype n = LignesEligibles(AAction).size();
    const TypeTextesAction &textes = TextesAction(AAction);
    return {n > 0, T(n >= 2 ? *textes.Pluriel : *textes.Singulier)};
}

void TFrameConfigAdminWindows::ExecuterAction(TypeActionService AAction) {
    const QList<int32_t> lignes = LignesEligibles(AAction);
    if (lignes.isEmpty()) return;
    const TypeTextesAction &textes = TextesAction(AAction);
    const QString question = lignes.size() == 1
                                 ? Format(T(*textes.ConfirmationUn), FServices[lignes[0]].Titre)
                                 : T(*textes.ConfirmationPlusieurs);
    if (MessageSimpleQuestion(question, QString()) != ReponseMessageOui) return;
    // The operations refresh the list: work on the identifiers taken before.
    QStringList idents;
    for (int32_t ligne : lignes) idents << FServices[ligne].Ident;
    for (const QString &ident : idents)
        if (!OperationService(ident, textes.EtatDemande, false)) break;
}

TypeInfoProxyHttp TFrameConfigAdminWindows::ConfigProxySaisie(bool AAccesDirect,
                                                              const QString &AServeurProxy,
                                                              const QString &APasDeProxyPour) {
    if (AAccesDirect) return TypeInfoProxyHttp{1, QString(), QString()};
    if (AServeurProxy.isEmpty()) throw Exception(T(FrameConfigAdminWindows_RS_ProxyNonSpecifie));
    return TypeInfoProxyHttp{3, AServeurProxy, APasDeProxyPour};
}

void TFrameConfigAdminWindows::EnregistrerConfigProxy(bool AAccesDirect,
                                                      const QString &AServeurProxy,
                                                      const QString &APasDeProxyPour) {
    EcrireConfigProxyParDefaut(ConfigProxySaisie(AAccesDirect, AServeurProxy, APasDeProxyPour));
    Actualiser();
}
