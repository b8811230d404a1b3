#include "users/initialisation/InstanciateurBaseUTIVuzDodudadiv.h"

#include "users/annexes/GestionDonneesAnnexesBaseXi.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/NetBaseUTI.h"
#include "users/initialisation/GestionnairesArticlesInitiauxUTI.h"
#include "users/initialisation/InterventionsBaseUtilisateurs.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServiceBaseUtilisateurs.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceImportBaseUtilisateurs.h"
#include "users/services/ServiceModeleServeurDonnees.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/services/ServicesServeurs.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

#include "services/parametres/ServiceO365.h"

#include "school/tables/O365.h"
#include "school/tables/Utilisateur.h"

#include "data/net/NetBase.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

TInstanciateurBaseUTIServeur::TInstanciateurBaseUTIServeur(
    const TPtr<IInformationApplication> &AContexte, bool AServeur)
    : TInstanciateurBaseUTI({}, TPtr<IInterface>(AContexte.get()), AServeur), FContexte(AContexte) {
}

TPtr<IInterlocuteur> TInstanciateurBaseUTIServeur::Interlocuteur(uint32_t ANumero) {
    if (ANumero == 0)
        if (TPtr<IInterlocuteur> i = ObtenirInterlocuteur(FonctionBaseUtilisateurs)) return i;
    return TPtr<IInterlocuteur>(Creer<TInterlocuteur>(FonctionBaseUtilisateurs).get());
}

TPtr<TNetBase> TInstanciateurBaseUTIServeur::CreerBase(uint32_t ANumero,
                                                       TPtr<IInterface> &ABaseXi) {
    TPtr<TBaseXiUTI> base;
    TPtr<TNetBaseUTI> net;
    CreerObjetsBase(ANumero, base, net);
    if (!base || !net) return {};
    try {
        net->SetNumeroBase(ANumero);
        net->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(this));
        net->SetContexteSerialisation(CreerContexteSerialisation(net.get()));
        net->PrendreFichier(CreerFichierNetBase(net.get()));
        net->SetInterlocuteur(Interlocuteur(ANumero));
        base->SetListeProxies(net->Interlocuteur()->GetListeProxies());
    } catch (...) {
        net->Free();
        base->Free();
        throw;
    }
    ABaseXi = TPtr<IInterface>(base->CommeInterface());
    return TPtr<TNetBase>(net.get());
}

void TInstanciateurBaseUTIServeur::CreerServices(TNetBase *ABase) {
    TInstanciateurBaseUTI::CreerServices(ABase);
    auto *base = ABase ? dynamic_cast<TBaseXiUTI *>(ABase->BaseXi()) : nullptr;
    if (!base || !ABase->Interlocuteur()) return;
    CreerServicesBaseUtilisateurs(*ABase->Interlocuteur(), *base, *ABase);
    if (ABase->NumeroBase() != 0) return;
    // A base read again keeps the notifiers it declared: declared twice, every notice would
    // reach the other side twice.
    if (!base->GestionnaireInvocateurs().ListeProxies().ProxyRecense(
            INotifieurCSModificationsBaseUTI::IID))
        if (const TPtr<IInvocateurService> canal = CanalNotifications(*ABase))
            DeclarerNotifieursBaseUTI(*base, canal);
    SetBaseCourante(ABase, true);
}

TPtr<IInvocateurService> TInstanciateurBaseUTIServeur::CanalNotifications(TNetBase &ANetBase) {
    if (ANetBase.Interlocuteur())
        if (TPtr<IInvocateurService> canal =
                Interroger<IInvocateurService>(ANetBase.Interlocuteur().get()))
            return canal;
    return Interroger<IInvocateurService>(ANetBase.ContexteProxies().get());
}

QList<uint8_t> TInstanciateurBaseUTIServeur::GetModesOuverture() {
    return {Serveur() ? uint8_t(GOF_LectureEcritureExclusive) : uint8_t(GOF_LectureEcriture)};
}

TInstanciateurBaseUTIVuzDodudadiv::TInstanciateurBaseUTIVuzDodudadiv(
    const TPtr<IInformationApplication> &AContexte, bool AServeur, TypeProduitOrlek AProduit,
    uint16_t AProduitsAcceptes, bool AOptionVuz)
    : TInstanciateurBaseUTIServeur(AContexte, AServeur), FProduit(AProduit),
      FProduitsAcceptes(AProduitsAcceptes), FOptionVuz(AOptionVuz) {}

void TInstanciateurBaseUTIVuzDodudadiv::CreerObjetsBase(uint32_t ANumero, TPtr<TBaseXiUTI> &ABase,
                                                        TPtr<TNetBaseUTI> &ANetBase) {
    // The single seat's group table designates one fixed administration group, which the
    // default rows rely on.
    ABase = Creer<TBaseXiUTI>(ANumero, Serveur(), true);
    ANetBase = Creer<TNetBaseUTI>();
    try {
        ANetBase->AffecterBaseXi(ABase.get());
        ABase->AttacherStockage(Interroger<IBaseTrans>(ANetBase->CommeInterface()));
        // From here the table keeps the number of its one data server and refuses to delete
        // it; the default rows fill it.
        ABase->XiServeurDonnees->SetAvecServeurCourant(true);
        ANetBase->SetInfosProduit(FProduit, FProduitsAcceptes, 0);
        if (Contexte()) ANetBase->SetInformationApplicationUTI(Contexte());
        ANetBase->SetVersionOrigine(ANetBase->VersionBaseCourante());
        ANetBase->SetVersionBase(ANetBase->VersionBaseCourante());
        ANetBase->SetInterventions(TPtr<IInterventionsBaseUtilisateurs>(
            Creer<TInterventionsBaseUtilisateursVUZ>(ABase.get()).get()));
        TBaseXiUTI *base = ABase.get();
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiServeurDonnees::ClassType(),
            Creer<TGestionnaireServeursDonneesInitiauxMonoServeur>(base));
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiUtilisateur::ClassType(),
            Creer<TGestionnaireUtilisateursInitiauxVUZ>(base, FOptionVuz));
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiGroupeUtilisateurs::ClassType(),
            Creer<TGestionnaireGroupesUtilisateursInitiauxVUZ>(base, FOptionVuz));
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiAffectationUtilisateur::ClassType(),
            Creer<TGestionnaireAffectationsUtilisateursInitiauxVUZ>(base, FOptionVuz));
    } catch (...) {
        ANetBase->Free();
        ABase->Free();
        throw;
    }
}

void CreerServicesBaseUtilisateurs(IInterlocuteur &AInterlocuteur, TBaseXiUTI &ABase,
                                   TNetBase &ANetBase) {
    TListeProxiesServicesInvocables *liste = AInterlocuteur.GetListeProxies();
    liste->SetGestionDonneesAnnexes(TPtr<IGestionDonneesAnnexes>(
        Creer<TGestionDonneesAnnexesBaseXi>(&ABase, &ANetBase, false).get()));
    // Each is held by the proxies it publishes in the list, and goes when the list empties.
    Creer<TServiceUTIParametresSaisieMotsDePasse>(liste, &ABase);
    Creer<TServiceAffectationUtilisateur>(liste, &ABase);
    Creer<TServiceEtatServeurDonnees>(liste, &ABase);
    Creer<TServiceEtatServeurSecondaire>(liste, &ABase);
    Creer<TServiceGroupeUtilisateurs>(liste, &ABase);
    Creer<TServiceImportBaseUtilisateurs>(liste, &ABase);
    Creer<TServiceModeleAffectationUtilisateur>(liste, &ABase);
    Creer<TServiceModeleServeurDonnees>(liste, &ABase);
    Creer<TServiceServeurDonnees>(liste, &ABase);
    Creer<TServiceServeurDonneesAsync>(liste, &ABase);
    Creer<TServiceServeurSecondaire>(liste, &ABase);
    Creer<TServiceUtilisateur>(liste, &ABase);
    Creer<TServiceUtilisateurAsync>(liste, &ABase);
    Creer<TServiceO365>(liste, &ABase, *ABase.XiO365);
}

QString NomFichierBaseUtilisateurs() {
    return QFileInfo(u"Tav.Aut"_s).completeBaseName() + u".profils"_s;
}
