/*
 * Registers the two change-notification interfaces of a users base with its invoker manager, and
 * gives the services the object to announce on. A proxy is built from the description of its
 * interface, given the channel to the other side, then added to the manager. The detailed
 * interface carries whole rows, so its description first receives serialisers bound to the tables
 * of the base. A service then fetches the manager's invoker for an interface and calls it like a
 * single listener.
 */
#include "users/notification/NotifieursBaseUTI.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "services/socle/SerialisateursArticles.h"
#include "users/base/BaseXiUTI.h"

using namespace Qt::StringLiterals;

namespace {
// Every kind of client.
constexpr uint32_t TousClients = 0xFFFFFFFFu;
// Let through in every usage mode of the server.
constexpr int32_t AutorisationsServeurs = 4096;
} // namespace

void TDeclProxyNotification::AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy) {
    // The channel is set before the proxy joins the manager, so that a notice cannot reach a proxy
    // that has nowhere to send it.
    AProxy->SetInvocateurService(FContexte);
    FGestionnaire.AjouterProxy(AProxy, 1);
}

TDeclProxyNotifBaseXi::TDeclProxyNotifBaseXi(TBaseXiUTI &ABase,
                                             const TPtr<IInvocateurService> &AContexte)
    : TDeclProxyNotification(ABase.GestionnaireInvocateurs(), AContexte), FBase(ABase) {}

void TImplNotifieurCSDiffusionModificationsBaseUTI::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<INotifieurCSDiffusionModificationsBaseUTI>();
    // Ties one row parameter to the table whose articles it carries. Both names must match the
    // method list in the header, where SurModificationModeleAffectationUtilisateur calls its row
    // AAffectationUtilisateur, without "Modele".
    const auto ligne = [&](const QString &AMethode, const QString &AParametre,
                           TXiClientServeur_ *ATable) {
        info->GetMethodeDeNom(AMethode)->AffecterSerialisateurParametre(
            AParametre, ::Creer<TSerialisateurParametreArticle>(ATable));
    };
    ligne(u"SurModificationUtilisateur"_s, u"AUtilisateur"_s, FBase.XiUtilisateur);
    ligne(u"SurModificationGroupeUtilisateurs"_s, u"AGroupeUtilisateurs"_s,
          FBase.XiGroupeUtilisateurs);
    ligne(u"SurModificationAffectationUtilisateur"_s, u"AAffectationUtilisateur"_s,
          FBase.XiAffectationUtilisateur);
    ligne(u"SurModificationServeurDonnees"_s, u"AServeurDonnees"_s, FBase.XiServeurDonnees);
    ligne(u"SurModificationServeurSecondaire"_s, u"AServeurSecondaire"_s,
          FBase.XiServeurSecondaire);
    ligne(u"SurModificationModeleServeurDonnees"_s, u"AModeleServeurDonnees"_s,
          FBase.XiModeleServeurDonnees);
    ligne(u"SurModificationModeleAffectationUtilisateur"_s, u"AAffectationUtilisateur"_s,
          FBase.XiModeleAffectationUtilisateur);
    // Only the two notices about a server's row receive this authorisation; the others keep what
    // their description gives them.
    info->GetMethodeDeNom(u"SurModificationServeurDonnees"_s)->AutorisationsSpeciales =
        AutorisationsServeurs;
    info->GetMethodeDeNom(u"SurModificationServeurSecondaire"_s)->AutorisationsSpeciales =
        AutorisationsServeurs;
    // Comes last, once the serialisers and authorisations are in the description the proxy is
    // built on.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TousClients, true));
}

void TImplNotifieurCSModificationsBaseUTI::DefinirProxies() {
    // These signals carry no row, only identifiers and states at most, so no table is needed.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<INotifieurCSModificationsBaseUTI>(), TousClients, true));
}

void DeclarerNotifieursBaseUTI(TBaseXiUTI &ABase, const TPtr<IInvocateurService> &AContexte) {
    TDeclProxyNotification::Declarer<TImplNotifieurCSModificationsBaseUTI>(ABase, AContexte);
    TDeclProxyNotification::Declarer<TImplNotifieurCSDiffusionModificationsBaseUTI>(ABase,
                                                                                    AContexte);
}

TPtr<INotifieurCSDiffusionModificationsBaseUTI>
NotifieurDiffusionBaseUTI(TGestionnaireInvocateursMultiples &AGestionnaire) {
    // The invoker is looked up by interface type in the manager passed in, then queried for that
    // interface so that the caller can use its typed methods.
    return Interroger<INotifieurCSDiffusionModificationsBaseUTI>(
        GetInvocateur<INotifieurCSDiffusionModificationsBaseUTI>(AGestionnaire)->Invocateur());
}

TPtr<INotifieurCSModificationsBaseUTI>
NotifieurModificationsBaseUTI(TGestionnaireInvocateursMultiples &AGestionnaire) {
    return Interroger<INotifieurCSModificationsBaseUTI>(
        GetInvocateur<INotifieurCSModificationsBaseUTI>(AGestionnaire)->Invocateur());
}
