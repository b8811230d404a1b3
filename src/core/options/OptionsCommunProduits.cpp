#include "core/options/OptionsCommunProduits.h"

TypeOptionsCommunProduits OptionsCommunProduits;
const TypeOptionsCommunProduits DefautsOptionsCommunProduits;

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeTraceTacheAuto> {
    using T = TypeOptionsCommunProduits::TypeTraceTacheAuto;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(compactagebase, "active les traces de la tache de compactage");
        TAV_DECL_OPTION(niveauarchivagebase,
                        "Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé");
        TAV_DECL_OPTION(niveausauvegardebase,
                        "Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeDemandeExportSTS> {
    using T = TypeOptionsCommunProduits::TypeDemandeExportSTS;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urltestactive, "activation url de test de demande d'export TAV vers STS");
        TAV_DECL_OPTION(urltest, "url de test de demande d'export TAV vers STS");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeDemandeExportENT> {
    using T = TypeOptionsCommunProduits::TypeDemandeExportENT;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urltestactive,
                        "activation url de test de demande d'export TAV vers les ENT");
        TAV_DECL_OPTION(urltest, "url de test de demande d'export TAV vers les ENT");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeInfosDynServiceWeb> {
    using T = TypeOptionsCommunProduits::TypeInfosDynServiceWeb;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urltestactive,
                        "activation url de test du service web des infos dynamiques");
        TAV_DECL_OPTION(urltest, "url de test du service web des infos dynamiques");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeEspaceClientTest> {
    using T = TypeOptionsCommunProduits::TypeEspaceClientTest;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urlactive, "activation url de test de l'espace client");
        TAV_DECL_OPTION(url, "url de test de l'espace client");
    }
};

template <>
struct TDeclarationOptions<TypeOptionsCommunProduits::TypeDemandeRappelTelephoniqueTest> {
    using T = TypeOptionsCommunProduits::TypeDemandeRappelTelephoniqueTest;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urlactive, "activation url de test de demande de rappel téléphonique");
        TAV_DECL_OPTION(url, "url de test de demande de rappel téléphonique");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeRapportErreurTest> {
    using T = TypeOptionsCommunProduits::TypeRapportErreurTest;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urlactive, "activation url de test du rapport d'erreur");
        TAV_DECL_OPTION(url, "url de test du rapport d'erreur");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeSMS> {
    using T = TypeOptionsCommunProduits::TypeSMS;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(Envoyer, "Désactiver cette option pour tests");
        TAV_DECL_OPTION(TracerEnvoi, "Tracer la requête émise");
        TAV_DECL_OPTION(TracerReponse, "Tracer la réponse");
        TAV_DECL_OPTION(ModeTest, "Utiliser le serveur sms de test");
        TAV_DECL_OPTION(NomServeurTest, "Nom du Serveur SMS de test");
        TAV_DECL_OPTION(PortServeurTest, "Port du Serveur SMS de test");
        TAV_DECL_OPTION(RacineServeurTest, "Racine des URL du Serveur SMS de test");
        TAV_DECL_OPTION(NbSMSEnvoyesParPaquet,
                        "Taille des paquets (en nombre de SMS) pour l'envoi des SMS");
        TAV_DECL_OPTION(NbSMSIDEnvoyesParPaquet,
                        "Taille des paquets (en nombre de SMSID) pour la mise à jour des SMS");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeNotifiantReseau> {
    using T = TypeOptionsCommunProduits::TypeNotifiantReseau;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(Seuil, "Seuil de déclenchement d'envoi des notifications");
        TAV_DECL_OPTION(NbNotifications, "Nombre de notifications simultanné");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeServeurHttp> {
    using T = TypeOptionsCommunProduits::TypeServeurHttp;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(TracesThreadEcoute, "");
        TAV_DECL_OPTION(SddlListeReservationsUrl,
                        "Affiche le contenu SDDL dans la liste des réservations d'URL");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeSauvegardeServeur> {
    using T = TypeOptionsCommunProduits::TypeSauvegardeServeur;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(
            changementinterdit,
            "Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus");
        TAV_DECL_OPTION(enminutes, "fréquence sauvegarde en minutes");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeTestsCharge> {
    using T = TypeOptionsCommunProduits::TypeTestsCharge;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(
            SeuilValidationME,
            "% de sorties de mode exclusif en validant (0 toujours FALSE, 100 toujours TRUE)");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeWebServiceRoviroz> {
    using T = TypeOptionsCommunProduits::TypeWebServiceRoviroz;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urltestactive, "activation des url de test ");
        TAV_DECL_OPTION(urltest, "url de test service web roviroz");
        TAV_DECL_OPTION(urltestsuivi, "url de test service web de suivi roviroz");
        TAV_DECL_OPTION(urltesttransmision, "url de test pour la transmission des infos Roviroz");
        TAV_DECL_OPTION(urltestcontrat, "url de test pour la souscription du contrat Roviroz");
        TAV_DECL_OPTION(Archivage, "Archivage des courriers");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeImpression> {
    using T = TypeOptionsCommunProduits::TypeImpression;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(TraceCadre, "Trace les cadres dans les impressions");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeGestionThemesVCL> {
    using T = TypeOptionsCommunProduits::TypeGestionThemesVCL;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(themeactif, "activer le thème");
        TAV_DECL_OPTION(chargementdepuisfichier, "charger depuis un fichier");
        TAV_DECL_OPTION(fichier, "fichier theme à charger");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeSiteWebStatistiquesHeberges> {
    using T = TypeOptionsCommunProduits::TypeSiteWebStatistiquesHeberges;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(url, "url site statistiques");
        TAV_DECL_OPTION(urlServiceClientCAS, "url service client CAS");
    }
};

template <>
struct TDeclarationOptions<TypeOptionsCommunProduits::TypeKiosquesRessourcesNumeriques> {
    using T = TypeOptionsCommunProduits::TypeKiosquesRessourcesNumeriques;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(RepertoirePersistanceXMLCatalogueClient,
                        "Répertoire Persistance debug xml catalogues client");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeCourrierAssistance> {
    using T = TypeOptionsCommunProduits::TypeCourrierAssistance;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(urltestactive, "activation de l'url de test ");
        TAV_DECL_OPTION(urltest, "url de test");
        TAV_DECL_OPTION(emaildestinataire, "email destinataire");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeDemandeAccesETS> {
    using T = TypeOptionsCommunProduits::TypeDemandeAccesETS;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(actif, "Rend accessible l'acces à l'espace de téléchargement sécurisé");
        TAV_DECL_OPTION(urlactive,
                        "activation url de test d'acces à l'espace de téléchargement sécurisé");
        TAV_DECL_OPTION(url, "url de test d'acces à l'espacee de téléchargement sécurisé");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeDemandeAccesForum> {
    using T = TypeOptionsCommunProduits::TypeDemandeAccesForum;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(actif, "Rend accessible l'acces au forum de discussions");
        TAV_DECL_OPTION(urlactive, "activation url de test d'acces au forum de discussions");
        TAV_DECL_OPTION(url, "url de test d'acces au forum de discussions");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeServeurCAS> {
    using T = TypeOptionsCommunProduits::TypeServeurCAS;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(DureeVieTicketService, "Durée de vie d'un ticket de service en secondes");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeClientCASTest> {
    using T = TypeOptionsCommunProduits::TypeClientCASTest;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(declarationactive, "Déclare un client CAS de test");
        TAV_DECL_OPTION(urlservice, "url de service du client CAS de test");
        TAV_DECL_OPTION(nompartenaire, "Nom du partenaire associé au client CAS");
    }
};

template <> struct TDeclarationOptions<TypeOptionsCommunProduits::TypeGestionAppelAideEnLigne> {
    using T = TypeOptionsCommunProduits::TypeGestionAppelAideEnLigne;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(actif, "Rend accessible l'aide en ligne");
        TAV_DECL_OPTION(actifServeurHTTP, "Rend accessible l'aide en ligne pour les Espaces");
        TAV_DECL_OPTION(urldevactive, "Url de dev active");
        TAV_DECL_OPTION(urldev, "Url de dev");
    }
};

QString TDeclarationOptions<TypeOptionsCommunProduits>::NomOptions() {
    return QStringLiteral("Options CommunProduits");
}

void TDeclarationOptions<TypeOptionsCommunProduits>::Declarer(
    TDeclarateurOptions<TypeOptionsCommunProduits> &D) {
    using T = TypeOptionsCommunProduits;
    TAV_DECL_OPTION(debug, "active le mode de debug");
    TAV_DECL_OPTION(autoriserlancementserveursansservicent,
                    "autoriser lancement serveur sans interface graphique hors service windows");
    TAV_DECL_GROUPE(tracetacheauto);
    TAV_DECL_GROUPE(demandeexportsts);
    TAV_DECL_GROUPE(demandeexportent);
    TAV_DECL_GROUPE(infosdynserviceweb);
    TAV_DECL_GROUPE(EspaceClientTest);
    TAV_DECL_GROUPE(DemandeRappelTelephoniqueTest);
    TAV_DECL_GROUPE(RapportErreurTest);
    TAV_DECL_GROUPE(SMS);
    TAV_DECL_OPTION(
        VerifRegistreMenuOrlek,
        "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu orlek");
    TAV_DECL_GROUPE(NotifiantReseau);
    TAV_DECL_GROUPE(serveurhttp);
    TAV_DECL_GROUPE(sauvegardeserveur);
    TAV_DECL_OPTION(
        UrlExportAutoHebergement,
        "Url de test d'export automatique vers DORVANE hébergé (vide pour utiliser celle de prod)");
    TAV_DECL_OPTION(BackupAutoActif,
                    "Permet de désactiver le backup auto (celui qui va à côté de la base)");
    TAV_DECL_OPTION(MontrerErreurCalculMoyenne,
                    "Dans l'écran \"Méthode de calcul de la moyenne\" met en évidence un écart "
                    "entre le résultat attendu et le résultat calculé");
    TAV_DECL_GROUPE(TestsCharge);
    TAV_DECL_GROUPE(WebServiceRoviroz);
    TAV_DECL_GROUPE(Impression);
    TAV_DECL_OPTION(CreationDesCourriersEnvoyesEnTableau,
                    "Test pour raccourci le temps d'envoi du nouveau publipostage");
    TAV_DECL_GROUPE(GestionThemesVCL);
    TAV_DECL_GROUPE(SiteWebStatistiquesHeberges);
    TAV_DECL_GROUPE(KiosquesRessourcesNumeriques);
    TAV_DECL_OPTION(CreerUneCopieDesParamsUsrAuFormatXML,
                    "Créer une copie au format XML du fichier des paramètres utilisateur");
    TAV_DECL_GROUPE(CourrierAssistance);
    TAV_DECL_GROUPE(DemandeAccesETS);
    TAV_DECL_GROUPE(DemandeAccesForum);
    TAV_DECL_GROUPE(ServeurCAS);
    TAV_DECL_GROUPE(ClientCASTest);
    TAV_DECL_GROUPE(GestionAppelAideEnLigne);
}

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TParent(OptionsCommunProduits, DefautsOptionsCommunProduits) {}
