/*
 * Checks how interlocutors host services, exchange proxies and find one another. An active
 * interlocutor has a list of proxies; a service created on that list adds its own proxy and stays
 * alive until the interlocutor is deactivated. A peer first asks the exchange service for the
 * proxies, then gives each one an invoker before calling it. Other tests connect several
 * interlocutors to follow the routes between them, look them up through a global manager, and
 * check which proxies a peer may replace.
 */
#include "core/services/InterfacesEssai.h"
#include "core/services/OutilsServices.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/Interlocuteur.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

namespace {

// A minimal service that tells the test when it is destroyed, through the flag passed to its
// constructor.
class TServiceSimpleEssai : public TServiceInvocable, public IServiceSecondEssai {
    TAV_INTERFACES(TServiceSimpleEssai, TServiceInvocable, IServiceSecondEssai)
public:
    TServiceSimpleEssai(TListeProxiesServicesInvocables *AListe, bool *ALibere)
        : TServiceInvocable(AListe), FLibere(ALibere) {}
    QString Nom() override { return QStringLiteral("simple"); }
    void Destroy() override {
        *FLibere = true;
        TServiceInvocable::Destroy();
    }

protected:
    // Offers the service to business clients only. This is why a request made with
    // TypesClientsServicesMetier finds it, while one made with TypeClientEchangeProxies does not
    // count it.
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceSecondEssai>(), TypesClientsServicesMetier, false));
    }

private:
    bool *FLibere;
};

// Active by default, because an inactive interlocutor cannot be connected to another.
TPtr<IInterlocuteur> Nouveau(uint32_t AFonctions, bool AActif = true) {
    const TPtr<TInterlocuteur> i = Creer<TInterlocuteur>(AFonctions);
    i->Activer(AActif);
    return TPtr<IInterlocuteur>(i.get());
}

} // namespace

TEST(Interlocuteur, EchangeDeProxies) {
    const TPtr<IInterlocuteur> serveur = Nouveau(FonctionsHotePosteUnique);
    bool libere = false;
    // The pointer returned is dropped on purpose: the list of proxies keeps the service alive, and
    // only deactivation releases it further down.
    Creer<TServiceSimpleEssai>(serveur->GetListeProxies(), &libere);
    const TPtr<TGestionDonneesAnnexesEssai> annexes = Creer<TGestionDonneesAnnexesEssai>();
    serveur->GetListeProxies()->SetGestionDonneesAnnexes(
        TPtr<IGestionDonneesAnnexes>(annexes.get()));
    const TPtr<TCanalEssai> canal = Creer<TCanalEssai>(serveur->GetListeProxies());

    // The peer's own description of the exchange knows nothing of its authorisations.
    const TPtr<IProxyServiceInvocable> gestion(
        Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<IServiceGestionProxies>(),
                                               TousTypesClients, false)
            .get());
    // The proxy has no service behind it, so its calls need an invoker; here the channel carries
    // them to the server's list.
    gestion->SetInvocateurService(TPtr<IInvocateurService>(canal.get()));
    const QList<TPtr<IProxyServiceInvocable>> proxies =
        Interroger<IServiceGestionProxies>(gestion)->RecupererProxies(TypesClientsServicesMetier);
    // Calling the exchange service opens no annex data, so the journal is still empty. The
    // business call below adds exactly one opening and one closing.
    EXPECT_TRUE(annexes->Journal.isEmpty());
    ASSERT_EQ(proxies.size(), 1);
    EXPECT_EQ(proxies[0]->GetGuidService(), IServiceSecondEssai::IID);
    // A proxy received from the peer does not know the channel it came through, and must be given
    // an invoker before its first call.
    proxies[0]->SetInvocateurService(TPtr<IInvocateurService>(canal.get()));
    EXPECT_EQ(Interroger<IServiceSecondEssai>(proxies[0])->Nom(), QStringLiteral("simple"));
    EXPECT_EQ(annexes->Journal, (QStringList{"ouvrir  0", "fermer succès"}));
    // The exchange service offers itself only to its own kind of client.
    EXPECT_EQ(Interroger<IServiceGestionProxies>(gestion)
                  ->RecupererProxies(TypeClientEchangeProxies)
                  .size(),
              1);

    // Deactivated, the interlocutor releases the services it hosts.
    EXPECT_FALSE(libere);
    // Deactivation removes the exchange service from the list as well, not only the services that
    // were added to it.
    serveur->Activer(false);
    EXPECT_TRUE(libere);
    EXPECT_FALSE(serveur->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID));
}

TEST(Interlocuteur, Routage) {
    const TPtr<IInterlocuteur> a = Nouveau(FonctionServeurDonnees);
    const TPtr<IInterlocuteur> b = Nouveau(FonctionBaseUtilisateurs);
    const TPtr<IInterlocuteur> c = Nouveau(FonctionAutreServeur);
    const TPtr<IInterlocuteur> inactif = Nouveau(FonctionHoteServices, false);
    // The connection to an inactive interlocutor is ignored without an error, and the active side
    // keeps no trace of it.
    ConnecterInterlocuteurs(a, inactif);
    EXPECT_TRUE(a->GetInterlocuteurs().isEmpty());
    ConnecterInterlocuteurs(a, b);
    ConnecterInterlocuteurs(b, c);
    // c reaches a and b through b; a knows b only.
    EXPECT_EQ(c->GetInfosInterlocuteursConnectes(nullptr).size(), 3);
    EXPECT_EQ(c->GetInterlocuteurs(), TypeInterlocuteurs{b});
    EXPECT_EQ(a->GetInterlocuteurs(), TypeInterlocuteurs{b});
    EXPECT_EQ(b->GetInterlocuteurs(), (TypeInterlocuteurs{a, c}));
    // Seen from c, b leaves out what it reaches through c.
    EXPECT_EQ(b->GetInfosInterlocuteursConnectes(c).size(), 2);
    // One function in common is enough: a has only FonctionServeurDonnees and c only
    // FonctionAutreServeur, yet both match this mask, and a is the one returned. An empty mask
    // matches nobody, and a null starting point gives null.
    EXPECT_EQ(ChercherInterlocuteur(b, FonctionAutreServeur | FonctionServeurDonnees), a);
    EXPECT_EQ(ChercherInterlocuteur(b, FonctionAutreServeur), c);
    EXPECT_FALSE(ChercherInterlocuteur(b, 0));
    EXPECT_FALSE(ChercherInterlocuteur(nullptr, FonctionServeurDonnees));
    try {
        // Raises where ChercherInterlocuteur would return null. The inactive interlocutor does
        // have this function, but it was never connected, so a cannot find it.
        TrouverInterlocuteur(a, FonctionHoteServices);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interlocuteur non trouvé."));
    }
    // A correspondent already routed through another channel.
    const TypeInfoInterlocuteursConnectes deA = a->GetInfosInterlocuteursConnectes(nullptr);
    EXPECT_NO_THROW(c->AjouterInterlocuteursConnectes(deA, c, false));
    try {
        // c already reaches these correspondents through b. Announcing them again with a as the
        // channel would give them a second route, which raises and asks the user to try again
        // later.
        c->AjouterInterlocuteursConnectes(deA, a, true);
        ADD_FAILURE();
    } catch (const EErreurRoutage &e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("Le canal de communication utilisé précédemment n'est pas encore fermé. "
                           "Veuillez retenter de vous connecter ultérieurement."));
    }
    // Cuts the link on both sides and leaves the one between a and b in place.
    DeconnecterInterlocuteurs(b, c);
    EXPECT_TRUE(c->GetInterlocuteurs().isEmpty());
    EXPECT_EQ(b->GetInterlocuteurs(), TypeInterlocuteurs{a});
    DeconnecterInterlocuteurs(a, b);
    EXPECT_TRUE(a->GetInterlocuteurs().isEmpty() && b->GetInterlocuteurs().isEmpty());
}

TEST(Interlocuteur, GestionnaireDesInterlocuteurs) {
    // Without a manager among the extensions, the lookup gives null and does not raise.
    EXPECT_FALSE(ObtenirInterlocuteur(FonctionServeurDonnees));
    const TPtr<TGestionnaireInterlocuteurs> g = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       TPtr<IInterface>(g->CommeInterface()));
    const TPtr<IInterlocuteur> serveur = Nouveau(FonctionServeurDonnees),
                               utilisateurs = Nouveau(FonctionBaseUtilisateurs);
    g->AjouterInterlocuteur(serveur);
    g->AjouterInterlocuteur(utilisateurs);
    EXPECT_EQ(ObtenirInterlocuteur(FonctionBaseUtilisateurs), utilisateurs);
    EXPECT_EQ(ObtenirInterlocuteur(FonctionServeurDonnees), serveur);
    // The host of services falls back on the data server.
    EXPECT_EQ(ObtenirInterlocuteur(FonctionHoteServices), serveur);
    // The fallback on the data server does not extend to other functions: this one has no holder,
    // so the result is null.
    EXPECT_FALSE(ObtenirInterlocuteur(FonctionAutreServeur));
    // Ending deactivates the interlocutors and also empties the lookup, even though the test still
    // holds pointers to them.
    g->TerminerInterlocuteurs();
    EXPECT_FALSE(serveur->EstActif());
    EXPECT_FALSE(ObtenirInterlocuteur(FonctionBaseUtilisateurs));
    // The dictionary of extensions outlives the test. Left there, the manager would be found by
    // later tests and would break the first check of this one if it were run again.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

TEST(Interlocuteur, UnProxyDuCorrespondantNeRemplacePasUnServiceLocal) {
    const TPtr<TInterlocuteur> i = Creer<TInterlocuteur>(FonctionsHotePosteUnique);
    i->Activer(true);
    bool libere = false;
    Creer<TServiceSimpleEssai>(i->GetListeProxies(), &libere);
    // A proxy as a peer sends it: no service behind it.
    const auto duCorrespondant = [](const TPtr<TInfoServiceInvocableAuto> &ADescription) {
        return TPtr<IProxyServiceInvocable>(
            Creer<TProxyGeneriqueServiceInvocable>(ADescription, TousTypesClients, false).get());
    };
    // Both local proxies are read before the loop, so that each later comparison is made with the
    // object that was there at the start.
    const TPtr<IProxyServiceInvocable> local =
        i->GetListeProxies()->GetProxy(IServiceSecondEssai::IID);
    const TPtr<IProxyServiceInvocable> echangeLocal =
        i->GetListeProxies()->GetProxy(IServiceGestionProxies::IID);
    const TPtr<IProxyServiceInvocable> premier =
        duCorrespondant(InfoServiceInvocableAuto<IServiceEssai>());
    const TPtr<IProxyServiceInvocable> second =
        duCorrespondant(InfoServiceInvocableAuto<IServiceEssai>());
    // Here attendu is the proxy the list must hold after the attempt. When it is the proxy being
    // added, the addition must succeed; otherwise it must be refused. The order of the cases
    // counts: second has the same GUID as premier and can only show a replacement if it comes
    // after it.
    const struct {
        const char *nom;
        TPtr<IProxyServiceInvocable> proxy;
        TPtr<IProxyServiceInvocable> attendu;
    } cas[] = {
        {"service local", duCorrespondant(InfoServiceInvocableAuto<IServiceSecondEssai>()), local},
        {"echange des proxies", duCorrespondant(InfoServiceInvocableAuto<IServiceGestionProxies>()),
         echangeLocal},
        {"service du correspondant", premier, premier},
        {"le meme, envoye de nouveau", second, second},
    };
    for (const auto &c : cas) {
        const TGUID guid = c.proxy->GetGuidService();
        if (c.attendu == c.proxy) {
            EXPECT_NO_THROW(i->AjouterProxy(c.proxy)) << c.nom;
        } else {
            try {
                i->AjouterProxy(c.proxy);
                ADD_FAILURE() << c.nom;
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Le service %1 est servi ici : le proxy d'un "
                                                      "correspondant ne peut pas le remplacer")
                                           .arg(guid.VersTexte()));
            }
        }
        // Checked after a refusal too: the exception must leave the former proxy in the list.
        EXPECT_EQ(i->GetListeProxies()->GetProxy(guid), c.attendu) << c.nom;
    }
    // The local service still answers and has not been destroyed, so the refused attempts did not
    // touch it.
    EXPECT_EQ(i->GetListeProxies()->GetService<IServiceSecondEssai>()->Nom(),
              QStringLiteral("simple"));
    EXPECT_FALSE(libere);
}
