/*
 * Checks that declaring a notification proxy adds one entry to the base's list of proxies, and
 * that a listener subscribed on the spot receives the detailed notices without such a declaration.
 */
#include "users/notification/NotifieursBaseUTI.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "users/BaseUTIEssai.h"
#include "users/notification/EcouteNotifications.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NotifieursBaseUTI, ChaqueDeclarationAjouteUnProxy) {
    TBaseUTIEssai b;
    TGestionnaireInvocateursMultiplesCS &gestionnaire = b.Base->GestionnaireInvocateurs();
    // The size is taken first and the checks are relative to it, so proxies the base may already
    // have do not matter.
    const qsizetype avant = gestionnaire.ListeProxies().TableauProxies(0xFFFFFFFFu).size();
    TDeclProxyNotification::Declarer<TImplNotifieurCSModificationsBaseUTI>(
        *b.Base, TPtr<IInvocateurService>());
    EXPECT_EQ(gestionnaire.ListeProxies().TableauProxies(0xFFFFFFFFu).size(), avant + 1);
    TDeclProxyNotification::Declarer<TImplNotifieurCSDiffusionModificationsBaseUTI>(
        *b.Base, TPtr<IInvocateurService>());
    EXPECT_EQ(gestionnaire.ListeProxies().TableauProxies(0xFFFFFFFFu).size(), avant + 2);
}

// The local listeners hear the row, and the Ident of a deleted one. (The proxies declared
// above would also send the row to the other side, through the stored base's context.)
TEST(NotifieursBaseUTI, DiffusionLocale) {
    TBaseUTIEssai b;
    TGestionnaireInvocateursMultiplesCS &gestionnaire = b.Base->GestionnaireInvocateurs();
    const TPtr<TEcouteNotificationsUTI> ecoute = Creer<TEcouteNotificationsUTI>();
    EcouterNotifications(gestionnaire, ecoute);
    // The listener is already subscribed here, yet the expected list has no line for this
    // creation: inserting a row directly sends no notice.
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s, u"DUPONT"_s);
    NotifieurDiffusionBaseUTI(gestionnaire)
        ->SurModificationUtilisateur(GM_Creation, *b.Utilisateurs().Get(jean));
    // The notice is sent without deleting the row, which is why its Ident can still be looked up
    // for the expected text.
    NotifieurDiffusionBaseUTI(gestionnaire)
        ->SurSuppressionUtilisateur(b.Utilisateurs().IdentDeNumero(jean));
    EXPECT_EQ(ecoute->Lignes,
              (QStringList{u"utilisateur 0 DUPONT"_s, u"utilisateur supprimé %1"_s.arg(
                                                          b.Utilisateurs().IdentDeNumero(jean))}));
}
