/*
 * Declares one record of runtime settings, nested by subject, and describes it so that generic
 * code can bind, save, load and list its fields. The plain struct carries the values; the macro
 * calls after it attach a text to the fields that are options and chain the groups into the whole
 * record. The wrapper class at the end ties the live record to a constant, default-constructed
 * one, so that loading a file changes the live values while the defaults stay available for
 * comparison. Code that only needs a value does not go through the wrapper.
 */
#pragma once

#include "core/options/OptionsWrapperRTTI.h"

#include <QString>
#include <cstdint>

// The runtime options that the maker's products share (set "Options CommunProduits"): test
// addresses of the outside services, traces of the automatic tasks, the SMS test switches.
// Code reads the global record OptionsCommunProduits. Each field's initial value is its
// default; the test addresses are placeholders of the reserved ".invalid" domain, so that a
// switched-on test address without a value of its own reaches no real host.
struct TypeOptionsCommunProduits {
    // Option paths are built from the member names, so the first flag is stored as
    // tracetacheauto.compactagebase. Renaming a member leaves its saved value unread, and the
    // variable keeps the value it had.
    struct TypeTraceTacheAuto {
        bool compactagebase = false;
        // 1 normal, 2 detailed.
        int32_t niveauarchivagebase = 1;
        int32_t niveausauvegardebase = 1;
    };
    // Pattern of the test address groups: a flag, and the address it activates. They are two
    // separate options, so turning the flag off leaves the address stored for the next test.
    struct TypeDemandeExportSTS {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://export.test.invalid/sts");
    };
    // Same pair as for STS, held separately so that one export can be switched to its test address
    // alone.
    struct TypeDemandeExportENT {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://export.test.invalid/ent");
    };
    // The group name is part of the path, so infosdynserviceweb.urltest does not collide with
    // demandeexportsts.urltest although the members have the same name.
    struct TypeInfosDynServiceWeb {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://infosdyn.test.invalid/");
    };
    // The members are urlactive and url here, not urltestactive and urltest. As the names go into
    // the stored paths, the two styles cannot be unified without losing saved values.
    struct TypeEspaceClientTest {
        bool urlactive = false;
        QString url = QStringLiteral("https://espaceclient.test.invalid/");
    };
    struct TypeDemandeRappelTelephoniqueTest {
        bool urlactive = false;
        QString url = QStringLiteral("https://rappel.test.invalid/");
    };
    struct TypeRapportErreurTest {
        bool urlactive = false;
        QString url = QStringLiteral("https://rapporterreur.test.invalid/");
    };
    // Envoyer and ModeTest are independent: the first is the one to turn off for tests, the second
    // selects the test server, whose name, port and root have fields of their own.
    struct TypeSMS {
        // The one flag of this group that starts on, so that a missing options file leaves the
        // sending enabled.
        bool Envoyer = true;
        bool TracerEnvoi = false;
        bool TracerReponse = false;
        bool ModeTest = false;
        QString NomServeurTest = QStringLiteral("sms.test.invalid");
        // Used as a 16-bit port.
        int32_t PortServeurTest = 443;
        QString RacineServeurTest = QStringLiteral("testSQL");
        // Messages per batch: at the default, 250 messages make three batches of 100, 100 and 50.
        int32_t NbSMSEnvoyesParPaquet = 100;
        int32_t NbSMSIDEnvoyesParPaquet = 50;
    };
    // Seuil is the threshold that starts the sending of notifications, NbNotifications the number
    // handled at once. The binding does not relate the two values.
    struct TypeNotifiantReseau {
        int32_t Seuil = 20;
        int32_t NbNotifications = 10;
    };
    // TypeOptionsLibrairies has a nested type of the same name with other fields. The two are
    // distinct types, and each needs its own description.
    struct TypeServeurHttp {
        bool TracesThreadEcoute = false;
        bool SddlListeReservationsUrl = false;
    };
    // With changementinterdit on, the backup and archiving settings are written back as they were
    // read. The frequency is not in this record: enminutes changes only its unit.
    struct TypeSauvegardeServeur {
        bool changementinterdit = false;
        bool enminutes = false;
    };
    // The share of exits from exclusive mode that validate: 0 never, 100 always, so 25 means about
    // one in four.
    struct TypeTestsCharge {
        // Percent.
        int32_t SeuilValidationME = 0;
    };
    // One flag switches the four addresses together, so a test needs usable values for the
    // service, the follow-up, the transmission and the contract at the same time.
    struct TypeWebServiceRoviroz {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://roviroz.test.invalid/service");
        QString urltestsuivi = QStringLiteral("https://roviroz.test.invalid/suivi");
        QString urltesttransmision = QStringLiteral("https://roviroz.test.invalid/transmission");
        QString urltestcontrat = QStringLiteral("https://roviroz.test.invalid/contrat");
        bool Archivage = false;
    };
    struct TypeImpression {
        bool TraceCadre = false;
    };
    // The file name is a relative path and concerns loading from a file. With the defaults the
    // theme is active but not loaded from that file.
    struct TypeGestionThemesVCL {
        bool themeactif = true;
        bool chargementdepuisfichier = false;
        QString fichier = QStringLiteral("Themes/Orlek.style");
    };
    // These two addresses have no activation flag, unlike those of the test groups, so nothing in
    // this record switches them off.
    struct TypeSiteWebStatistiquesHeberges {
        QString url = QStringLiteral("https://statistiques.test.invalid/");
        QString urlServiceClientCAS = QStringLiteral("https://statistiques.test.invalid/cas");
    };
    struct TypeKiosquesRessourcesNumeriques {
        QString RepertoirePersistanceXMLCatalogueClient;
    };
    // Besides the address pair, the group holds the recipient. Its default is in the same reserved
    // domain, so an untouched value reaches no real mailbox.
    struct TypeCourrierAssistance {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://assistance.test.invalid/courrier");
        QString emaildestinataire = QStringLiteral("assistance@test.invalid");
    };
    // Two independent flags: actif opens the access itself, urlactive only chooses the test
    // address for it. By default the access is open and the test address is not used.
    struct TypeDemandeAccesETS {
        bool actif = true;
        bool urlactive = false;
        QString url = QStringLiteral("https://ets.test.invalid/");
    };
    // Same fields as the group above, but a type of its own: the option texts are attached to the
    // type, so a shared one would show the same texts twice.
    struct TypeDemandeAccesForum {
        bool actif = true;
        bool urlactive = false;
        QString url = QStringLiteral("https://forum.test.invalid/");
    };
    // In the CAS protocol a service ticket is validated once, right after it is issued, so a
    // lifetime counted in seconds is enough.
    struct TypeServeurCAS {
        // Seconds.
        int32_t DureeVieTicketService = 30;
    };
    struct TypeClientCASTest {
        bool declarationactive = false;
        QString urlservice = QStringLiteral("https://cas.test.invalid/service");
        QString nompartenaire = QStringLiteral("ClientCASTest");
    };
    // The help itself and the help for the Espaces are opened by separate flags, both on at first.
    // The development address is a further pair, off at first.
    struct TypeGestionAppelAideEnLigne {
        bool actif = true;
        bool actifServeurHTTP = true;
        bool urldevactive = false;
        QString urldev = QStringLiteral("https://aide.test.invalid/");
    };

    // The debug flag of this set only; ModeDeveloppeur() reads the one of OptionsLibrairies.
    bool debug = false;
    bool autoriserlancementserveursansservicent = false;
    // Groups are held by value, so the binding reaches a nested field by adding offsets. A new
    // group needs its struct, a member here, its own description and a TAV_CHAMP line in the
    // record's description; without that line it is neither saved nor listed.
    TypeTraceTacheAuto tracetacheauto;
    TypeDemandeExportSTS demandeexportsts;
    TypeDemandeExportENT demandeexportent;
    TypeInfosDynServiceWeb infosdynserviceweb;
    TypeEspaceClientTest EspaceClientTest;
    TypeDemandeRappelTelephoniqueTest DemandeRappelTelephoniqueTest;
    TypeRapportErreurTest RapportErreurTest;
    TypeSMS SMS;
    bool VerifRegistreMenuOrlek = true;
    TypeNotifiantReseau NotifiantReseau;
    TypeServeurHttp serveurhttp;
    TypeSauvegardeServeur sauvegardeserveur;
    // Empty: the production address.
    QString UrlExportAutoHebergement;
    bool BackupAutoActif = true;
    bool MontrerErreurCalculMoyenne = false;
    TypeTestsCharge TestsCharge;
    TypeWebServiceRoviroz WebServiceRoviroz;
    TypeImpression Impression;
    // Starts on although its option text calls it a test: the shorter sending time is the default
    // behaviour.
    bool CreationDesCourriersEnvoyesEnTableau = true;
    TypeGestionThemesVCL GestionThemesVCL;
    TypeSiteWebStatistiquesHeberges SiteWebStatistiquesHeberges;
    TypeKiosquesRessourcesNumeriques KiosquesRessourcesNumeriques;
    bool CreerUneCopieDesParamsUsrAuFormatXML = false;
    TypeCourrierAssistance CourrierAssistance;
    TypeDemandeAccesETS DemandeAccesETS;
    TypeDemandeAccesForum DemandeAccesForum;
    TypeServeurCAS ServeurCAS;
    TypeClientCASTest ClientCASTest;
    TypeGestionAppelAideEnLigne GestionAppelAideEnLigne;
};

// The record's description: its options with their descriptions, and the set's name.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeTraceTacheAuto,
    TAV_CHAMP_OPTION(compactagebase, "active les traces de la tache de compactage"),
    TAV_CHAMP_OPTION(niveauarchivagebase,
                     "Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé"),
    TAV_CHAMP_OPTION(niveausauvegardebase,
                     "Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeDemandeExportSTS,
    TAV_CHAMP_OPTION(urltestactive, "activation url de test de demande d'export TAV vers STS"),
    TAV_CHAMP_OPTION(urltest, "url de test de demande d'export TAV vers STS"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeDemandeExportENT,
    TAV_CHAMP_OPTION(urltestactive, "activation url de test de demande d'export TAV vers les ENT"),
    TAV_CHAMP_OPTION(urltest, "url de test de demande d'export TAV vers les ENT"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeInfosDynServiceWeb,
    TAV_CHAMP_OPTION(urltestactive, "activation url de test du service web des infos dynamiques"),
    TAV_CHAMP_OPTION(urltest, "url de test du service web des infos dynamiques"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeEspaceClientTest,
                             TAV_CHAMP_OPTION(urlactive,
                                              "activation url de test de l'espace client"),
                             TAV_CHAMP_OPTION(url, "url de test de l'espace client"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeDemandeRappelTelephoniqueTest,
    TAV_CHAMP_OPTION(urlactive, "activation url de test de demande de rappel téléphonique"),
    TAV_CHAMP_OPTION(url, "url de test de demande de rappel téléphonique"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeRapportErreurTest,
                             TAV_CHAMP_OPTION(urlactive,
                                              "activation url de test du rapport d'erreur"),
                             TAV_CHAMP_OPTION(url, "url de test du rapport d'erreur"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeSMS,
    TAV_CHAMP_OPTION(Envoyer, "Désactiver cette option pour tests"),
    TAV_CHAMP_OPTION(TracerEnvoi, "Tracer la requête émise"),
    TAV_CHAMP_OPTION(TracerReponse, "Tracer la réponse"),
    TAV_CHAMP_OPTION(ModeTest, "Utiliser le serveur sms de test"),
    TAV_CHAMP_OPTION(NomServeurTest, "Nom du Serveur SMS de test"),
    TAV_CHAMP_OPTION(PortServeurTest, "Port du Serveur SMS de test"),
    TAV_CHAMP_OPTION(RacineServeurTest, "Racine des URL du Serveur SMS de test"),
    TAV_CHAMP_OPTION(NbSMSEnvoyesParPaquet,
                     "Taille des paquets (en nombre de SMS) pour l'envoi des SMS"),
    TAV_CHAMP_OPTION(NbSMSIDEnvoyesParPaquet,
                     "Taille des paquets (en nombre de SMSID) pour la mise à jour des SMS"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeNotifiantReseau,
                             TAV_CHAMP_OPTION(Seuil,
                                              "Seuil de déclenchement d'envoi des notifications"),
                             TAV_CHAMP_OPTION(NbNotifications,
                                              "Nombre de notifications simultanné"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeServeurHttp, TAV_CHAMP_OPTION(TracesThreadEcoute, ""),
    TAV_CHAMP_OPTION(SddlListeReservationsUrl,
                     "Affiche le contenu SDDL dans la liste des réservations d'URL"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeSauvegardeServeur,
    TAV_CHAMP_OPTION(
        changementinterdit,
        "Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus"),
    TAV_CHAMP_OPTION(enminutes, "fréquence sauvegarde en minutes"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeTestsCharge,
    TAV_CHAMP_OPTION(
        SeuilValidationME,
        "% de sorties de mode exclusif en validant (0 toujours FALSE, 100 toujours TRUE)"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeWebServiceRoviroz,
    TAV_CHAMP_OPTION(urltestactive, "activation des url de test "),
    TAV_CHAMP_OPTION(urltest, "url de test service web roviroz"),
    TAV_CHAMP_OPTION(urltestsuivi, "url de test service web de suivi roviroz"),
    TAV_CHAMP_OPTION(urltesttransmision, "url de test pour la transmission des infos Roviroz"),
    TAV_CHAMP_OPTION(urltestcontrat, "url de test pour la souscription du contrat Roviroz"),
    TAV_CHAMP_OPTION(Archivage, "Archivage des courriers"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeImpression,
                             TAV_CHAMP_OPTION(TraceCadre, "Trace les cadres dans les impressions"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeGestionThemesVCL,
                             TAV_CHAMP_OPTION(themeactif, "activer le thème"),
                             TAV_CHAMP_OPTION(chargementdepuisfichier, "charger depuis un fichier"),
                             TAV_CHAMP_OPTION(fichier, "fichier theme à charger"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeSiteWebStatistiquesHeberges,
                             TAV_CHAMP_OPTION(url, "url site statistiques"),
                             TAV_CHAMP_OPTION(urlServiceClientCAS, "url service client CAS"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeKiosquesRessourcesNumeriques,
                             TAV_CHAMP_OPTION(RepertoirePersistanceXMLCatalogueClient,
                                              "Répertoire Persistance debug xml catalogues client"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeCourrierAssistance,
                             TAV_CHAMP_OPTION(urltestactive, "activation de l'url de test "),
                             TAV_CHAMP_OPTION(urltest, "url de test"),
                             TAV_CHAMP_OPTION(emaildestinataire, "email destinataire"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeDemandeAccesETS,
    TAV_CHAMP_OPTION(actif, "Rend accessible l'acces à l'espace de téléchargement sécurisé"),
    TAV_CHAMP_OPTION(urlactive,
                     "activation url de test d'acces à l'espace de téléchargement sécurisé"),
    TAV_CHAMP_OPTION(url, "url de test d'acces à l'espacee de téléchargement sécurisé"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits::TypeDemandeAccesForum,
    TAV_CHAMP_OPTION(actif, "Rend accessible l'acces au forum de discussions"),
    TAV_CHAMP_OPTION(urlactive, "activation url de test d'acces au forum de discussions"),
    TAV_CHAMP_OPTION(url, "url de test d'acces au forum de discussions"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeServeurCAS,
                             TAV_CHAMP_OPTION(DureeVieTicketService,
                                              "Durée de vie d'un ticket de service en secondes"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeClientCASTest,
                             TAV_CHAMP_OPTION(declarationactive, "Déclare un client CAS de test"),
                             TAV_CHAMP_OPTION(urlservice, "url de service du client CAS de test"),
                             TAV_CHAMP_OPTION(nompartenaire,
                                              "Nom du partenaire associé au client CAS"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsCommunProduits::TypeGestionAppelAideEnLigne,
                             TAV_CHAMP_OPTION(actif, "Rend accessible l'aide en ligne"),
                             TAV_CHAMP_OPTION(actifServeurHTTP,
                                              "Rend accessible l'aide en ligne pour les Espaces"),
                             TAV_CHAMP_OPTION(urldevactive, "Url de dev active"),
                             TAV_CHAMP_OPTION(urldev, "Url de dev"))
template <> struct TAttributsTypeDe<TypeOptionsCommunProduits> {
    // UTF-16 text, the encoding QString uses. The specialisation has to come before any use of
    // these attributes for the record, or the compiler would already have instantiated the general
    // template.
    static constexpr const char16_t *DeclNomOptions = u"Options CommunProduits";
};
// Groups are listed with TAV_CHAMP and gone into; a scalar needs TAV_CHAMP_OPTION, since
// BindEnregistrement skips a scalar without a declared option. The order also numbers the options:
// debug is 0, autoriserlancementserveursansservicent 1, tracetacheauto.compactagebase 2.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsCommunProduits, TAV_CHAMP_OPTION(debug, "active le mode de debug"),
    TAV_CHAMP_OPTION(autoriserlancementserveursansservicent,
                     "autoriser lancement serveur sans interface graphique hors service windows"),
    TAV_CHAMP(tracetacheauto), TAV_CHAMP(demandeexportsts), TAV_CHAMP(demandeexportent),
    TAV_CHAMP(infosdynserviceweb), TAV_CHAMP(EspaceClientTest),
    TAV_CHAMP(DemandeRappelTelephoniqueTest), TAV_CHAMP(RapportErreurTest), TAV_CHAMP(SMS),
    TAV_CHAMP_OPTION(
        VerifRegistreMenuOrlek,
        "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu orlek"),
    TAV_CHAMP(NotifiantReseau), TAV_CHAMP(serveurhttp), TAV_CHAMP(sauvegardeserveur),
    TAV_CHAMP_OPTION(
        UrlExportAutoHebergement,
        "Url de test d'export automatique vers DORVANE hébergé (vide pour utiliser celle de prod)"),
    TAV_CHAMP_OPTION(BackupAutoActif,
                     "Permet de désactiver le backup auto (celui qui va à côté de la base)"),
    TAV_CHAMP_OPTION(MontrerErreurCalculMoyenne,
                     "Dans l'écran \"Méthode de calcul de la moyenne\" met en évidence un écart "
                     "entre le résultat attendu et le résultat calculé"),
    TAV_CHAMP(TestsCharge), TAV_CHAMP(WebServiceRoviroz), TAV_CHAMP(Impression),
    TAV_CHAMP_OPTION(CreationDesCourriersEnvoyesEnTableau,
                     "Test pour raccourci le temps d'envoi du nouveau publipostage"),
    TAV_CHAMP(GestionThemesVCL), TAV_CHAMP(SiteWebStatistiquesHeberges),
    TAV_CHAMP(KiosquesRessourcesNumeriques),
    TAV_CHAMP_OPTION(CreerUneCopieDesParamsUsrAuFormatXML,
                     "Créer une copie au format XML du fichier des paramètres utilisateur"),
    TAV_CHAMP(CourrierAssistance), TAV_CHAMP(DemandeAccesETS), TAV_CHAMP(DemandeAccesForum),
    TAV_CHAMP(ServeurCAS), TAV_CHAMP(ClientCASTest), TAV_CHAMP(GestionAppelAideEnLigne))

// The program's values; main thread.
extern TypeOptionsCommunProduits OptionsCommunProduits;
// The extern gives the constant external linkage, as a const at namespace scope is otherwise
// private to its unit. Its definition has no initialiser, so each scalar field must keep its
// default member initialiser or that definition no longer compiles.
extern const TypeOptionsCommunProduits DefautsOptionsCommunProduits;

// Instances can be short-lived: ChargerDepuisFichier creates one, loads the file through it and
// drops it, while the values stay in the global record.
class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
    using TParent = TOptionsWrapperRTTI<TypeOptionsCommunProduits>;
    // Gives the class the ClassType() that ChargerOptionsCore passes on and through which an
    // instance is created.
    TAV_CLASSE(TOptionsWrapperCommunProduits, TParent)
public:
    // Bound to OptionsCommunProduits, with DefautsOptionsCommunProduits.
    TOptionsWrapperCommunProduits();
};
