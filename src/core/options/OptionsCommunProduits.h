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
    struct TypeTraceTacheAuto {
        bool compactagebase = false;
        // 1 normal, 2 detailed.
        int32_t niveauarchivagebase = 1;
        int32_t niveausauvegardebase = 1;
    };
    struct TypeDemandeExportSTS {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://export.test.invalid/sts");
    };
    struct TypeDemandeExportENT {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://export.test.invalid/ent");
    };
    struct TypeInfosDynServiceWeb {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://infosdyn.test.invalid/");
    };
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
    struct TypeSMS {
        bool Envoyer = true;
        bool TracerEnvoi = false;
        bool TracerReponse = false;
        bool ModeTest = false;
        QString NomServeurTest = QStringLiteral("sms.test.invalid");
        // Used as a 16-bit port.
        int32_t PortServeurTest = 443;
        QString RacineServeurTest = QStringLiteral("testSQL");
        int32_t NbSMSEnvoyesParPaquet = 100;
        int32_t NbSMSIDEnvoyesParPaquet = 50;
    };
    struct TypeNotifiantReseau {
        int32_t Seuil = 20;
        int32_t NbNotifications = 10;
    };
    struct TypeServeurHttp {
        bool TracesThreadEcoute = false;
        bool SddlListeReservationsUrl = false;
    };
    struct TypeSauvegardeServeur {
        bool changementinterdit = false;
        bool enminutes = false;
    };
    struct TypeTestsCharge {
        // Percent.
        int32_t SeuilValidationME = 0;
    };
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
    struct TypeGestionThemesVCL {
        bool themeactif = true;
        bool chargementdepuisfichier = false;
        QString fichier = QStringLiteral("Themes/Orlek.style");
    };
    struct TypeSiteWebStatistiquesHeberges {
        QString url = QStringLiteral("https://statistiques.test.invalid/");
        QString urlServiceClientCAS = QStringLiteral("https://statistiques.test.invalid/cas");
    };
    struct TypeKiosquesRessourcesNumeriques {
        QString RepertoirePersistanceXMLCatalogueClient;
    };
    struct TypeCourrierAssistance {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://assistance.test.invalid/courrier");
        QString emaildestinataire = QStringLiteral("assistance@test.invalid");
    };
    struct TypeDemandeAccesETS {
        bool actif = true;
        bool urlactive = false;
        QString url = QStringLiteral("https://ets.test.invalid/");
    };
    struct TypeDemandeAccesForum {
        bool actif = true;
        bool urlactive = false;
        QString url = QStringLiteral("https://forum.test.invalid/");
    };
    struct TypeServeurCAS {
        // Seconds.
        int32_t DureeVieTicketService = 30;
    };
    struct TypeClientCASTest {
        bool declarationactive = false;
        QString urlservice = QStringLiteral("https://cas.test.invalid/service");
        QString nompartenaire = QStringLiteral("ClientCASTest");
    };
    struct TypeGestionAppelAideEnLigne {
        bool actif = true;
        bool actifServeurHTTP = true;
        bool urldevactive = false;
        QString urldev = QStringLiteral("https://aide.test.invalid/");
    };

    bool debug = false;
    bool autoriserlancementserveursansservicent = false;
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

template <> struct TDeclarationOptions<TypeOptionsCommunProduits> {
    static QString NomOptions();
    static void Declarer(TDeclarateurOptions<TypeOptionsCommunProduits> &D);
};

// The program's values; main thread.
extern TypeOptionsCommunProduits OptionsCommunProduits;
extern const TypeOptionsCommunProduits DefautsOptionsCommunProduits;

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
    using TParent = TOptionsWrapperRTTI<TypeOptionsCommunProduits>;
    TAV_CLASSE(TOptionsWrapperCommunProduits, TParent)
public:
    // Bound to OptionsCommunProduits, with DefautsOptionsCommunProduits.
    TOptionsWrapperCommunProduits();
};
