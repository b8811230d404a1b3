#include "core/application/ApplicationOrlekVcl.h"

#include "core/application/AttenteApplicationVcl.h"
#include "core/application/ServiceOrlek.h"
#include "core/dates/Times.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/MessageSimple.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "core/socle/ProcedureInitialisation.h"

TAV_RESSOURCE(ApplicationOrlekVcl, RS_TranstypageIncorrect, "Transtypage de classe incorrect")
TAV_RESSOURCE(ApplicationOrlekVcl, RS_PasDeBoucleDeMessages,
              "La boucle de messages de l'application n'existe pas.")

TApplicationOrlekVcl *TApplicationOrlekVcl::GetApplicationOrlekVcl() {
    auto *a = dynamic_cast<TApplicationOrlekVcl *>(TInstanceApplicationOrlek::GetApplication());
    if (!a)
        throw EInvalidCast(
            ChargerChaineRessourceTraduite(ApplicationOrlekVcl_RS_TranstypageIncorrect));
    return a;
}

TPompeMessages &TApplicationOrlekVcl::Pompe() const {
    TPompeMessages *p = TPompeMessages::Courante();
    if (!p)
        throw Exception(
            ChargerChaineRessourceTraduite(ApplicationOrlekVcl_RS_PasDeBoucleDeMessages));
    return *p;
}

void TApplicationOrlekVcl::SignalerErreurInitialisation(const QString &, const QString &AMessage) {
    if (!AMessage.isEmpty()) MessageSimpleInformation(AMessage, QString());
}

void TApplicationOrlekVcl::SignalerErreurExecution(const QString &AClasse,
                                                   const QString &AMessage) {
    SignalerErreurInitialisation(AClasse, AMessage);
}

void TApplicationOrlekVcl::SignalerErreurFinalisation(const QString &, const QString &) {}

void TApplicationOrlekVcl::Initialize() {
    TApplicationOrlek::Initialize();
    if (FCompteurInitialisations == 1) ExecuterProcedureInitialisation();
    AppliquerParametresRegionaux();
    TPompeMessages *p = TPompeMessages::Courante();
    if (FCompteurInitialisations == 1 && p) {
        FAncienOnIdleProc = p->GestionnaireInactivite();
        p->DefinirGestionnaireInactivite([this](bool &ATermine) { CrochetInactivite(ATermine); });
        p->DefinirGestionnaireMessages([this](TypeMessageApplication AMessage) {
            return CrochetMessagesApplication(AMessage);
        });
        p->DefinirGestionnaireFin([this] { AvantTerminerApplication(); });
    }
    if (p) {
        const TPtr<IAttente> attente(Creer<TAttenteApplicationVcl>(*p).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID,
                                                           TPtr<IInterface>(attente.get()));
    }
}

void TApplicationOrlekVcl::Finalize() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    TPompeMessages *p = TPompeMessages::Courante();
    if (FCompteurInitialisations == 1 && p) {
        // No handler of the pump may outlive this object.
        p->DefinirGestionnaireInactivite(nullptr);
        p->DefinirGestionnaireMessages(nullptr);
        p->DefinirGestionnaireFin(nullptr);
        FAncienOnIdleProc = nullptr;
        p->DetruireFenetres();
    }
    TApplicationOrlek::Finalize();
}

void TApplicationOrlekVcl::AppliquerParametresRegionaux() {
    QString affichage, masque, vide;
    MasquesSaisieDate(affichage, masque, vide);
    TParametresLocale l = ParametresLocale();
    if (l.FormatDateCourt == affichage) return;
    l.FormatDateCourt = affichage;
    DefinirParametresLocale(l);
}

bool TApplicationOrlekVcl::CrochetMessagesApplication(TypeMessageApplication AMessage) {
    switch (AMessage) {
    case maFinDeSession: return true;
    case maChangementParametres: AppliquerParametresRegionaux(); return false;
    }
    return false;
}

void TApplicationOrlekVcl::AfficherMessage(const QString &, const QString &AMessage) {
    MessageSimpleInformation(AMessage, QString());
}

void TApplicationOrlekVcl::LancerApplication() {}

void TApplicationOrlekVcl::TerminerApplication() { TServicesApplication::Arreter(); }

void TApplicationOrlekVcl::AvantTerminerApplication() {}

void TApplicationOrlekVcl::CrochetInactivite(bool &ATermine) {
    bool termine = ATermine;
    if (FAncienOnIdleProc) FAncienOnIdleProc(termine);
    // The services run even when the previous handler has more to do.
    const bool servicesTermines = TServicesApplication::Invoquer(dsiIdle);
    ATermine = termine && servicesTermines;
}

bool TApplicationOrlekVcl::Lancer(TPompeMessages &APompe) {
    try {
        LancerApplication();
        return true;
    } catch (const EAbort &) {
    } catch (const std::exception &) {
        QString classe, message;
        DecrireExceptionCourante(classe, message);
        if (!message.isEmpty()) MessageSimpleErreur(message);
    }
    APompe.DemanderFin();
    return false;
}

void TApplicationOrlekVcl::Boucler(TPompeMessages &APompe) {
    FEnCours = true;
    try {
        APompe.AfficherFenetrePrincipale();
        while (!APompe.FinDemandee()) {
            try {
                // A burst of messages is handled before any background work.
                if (!APompe.TraiterMessagesEnAttente()) {
                    TServicesApplication::Invoquer(dsiBouclePrincApp);
                    APompe.TraiterMessage();
                }
            } catch (...) {
                APompe.GererExceptionCourante();
            }
        }
        TServicesApplication::Invoquer(dsiBouclePrincApp);
    } catch (...) {
        FEnCours = false;
        throw;
    }
    FEnCours = false;
}

void TApplicationOrlekVcl::Run() {
    TPompeMessages &p = Pompe();
    try {
        if (Lancer(p)) Boucler(p);
    } catch (...) {
        TerminerApplication();
        throw;
    }
    TerminerApplication();
}
