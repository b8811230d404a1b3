/*
 * Tests a manager that publishes each event to several subscribers, which may be local objects or
 * proxies leading to another endpoint. A publication goes from the manager's invoker for the
 * interface to a subscribed proxy, through TCanalEssai to the other side's list, and ends in a
 * TEcoute that records it; changed variables come back the same way. In the other direction, a
 * request executed by a proxy of the manager is published to its local subscribers. Clearing the
 * manager's list must undo both links.
 */
#include "core/services/InterfacesEssai.h"
#include "core/services/OutilsServices.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

namespace {

class TEcoute : public TObjetInterfacable, public IAbonneEssai {
    TAV_INTERFACES(TEcoute, TObjetInterfacable, IAbonneEssai)
public:
    TEcoute() : TObjetInterfacable(true) {}
    void SurValeur(int32_t AValeur) override { Valeurs.append(AValeur); }
    // Adds one to the caller's counter, so the publisher can see that the answer made the whole
    // way back.
    void SurTexte(const QString &, int32_t &ACompteur) override { ++ACompteur; }
    QList<int32_t> Valeurs;
};

// Makes a new proxy at each call, with neither service nor invoker. The caller sets the service on
// the receiving side, or the invoker on the calling side.
TPtr<IProxyServiceInvocable> NouveauProxy() {
    return TPtr<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<IAbonneEssai>(),
                                               TousTypesClients, false)
            .get());
}

// The other side of an endpoint: its list holds a proxy whose service listens.
struct TAutreCote {
    // Declared before Canal, which is built with its address; members are initialised in order of
    // declaration. The channel keeps that address, so this object must stay in place while proxies
    // use it.
    TListeProxiesServicesInvocables Liste;
    TPtr<TEcoute> Ecoute = Creer<TEcoute>();
    TPtr<TCanalEssai> Canal = Creer<TCanalEssai>(&Liste);
    TAutreCote() {
        const TPtr<IProxyServiceInvocable> p = NouveauProxy();
        p->SetService(TPtr<IInterface>(Ecoute->CommeInterface()));
        Liste.AjouterProxy(p);
    }
    // A proxy of this side for the calling endpoint.
    TPtr<IProxyServiceInvocable> ProxyVers() {
        const TPtr<IProxyServiceInvocable> p = NouveauProxy();
        p->SetInvocateurService(TPtr<IInvocateurService>(Canal.get()));
        return p;
    }
};

// Looks the invoker up again for each publication. Subscriptions made earlier still apply, since
// the manager gives the same invoker for an interface.
TPtr<IAbonneEssai> Evenement(TGestionnaireInvocateursMultiplesCS &AGestionnaire) {
    return InterfaceInvocateur<IAbonneEssai>(GetInvocateur<IAbonneEssai>(AGestionnaire).get());
}

} // namespace

TEST(GestionnaireInvocateursMultiplesCS, UnProxyAbonneRecoitLesPublications) {
    TGestionnaireInvocateursMultiplesCS g;
    TAutreCote autre;
    g.AjouterProxy(autre.ProxyVers(), 1);
    EXPECT_EQ(GetInvocateur<IAbonneEssai>(g)->NombreAbonnes(), 1);
    Evenement(g)->SurValeur(4);
    int32_t compteur = 10;
    Evenement(g)->SurTexte(QStringLiteral("t"), compteur);
    EXPECT_EQ(autre.Ecoute->Valeurs, QList<int32_t>{4});
    // The other side's answer comes back to the publisher.
    EXPECT_EQ(compteur, 11);
    g.ViderListeProxies();
    // With no subscriber left, publishing is still allowed and reaches nobody, so Valeurs keeps
    // only the 4.
    Evenement(g)->SurValeur(5);
    EXPECT_EQ(autre.Ecoute->Valeurs, QList<int32_t>{4});
    EXPECT_TRUE(g.TableauProxies(TousTypesClients).isEmpty());
}

TEST(GestionnaireInvocateursMultiplesCS, UnProxyAlimenteLInvocateur) {
    TGestionnaireInvocateursMultiplesCS g;
    const TPtr<TEcoute> locale = Creer<TEcoute>();
    GetInvocateur<IAbonneEssai>(g)->Abonner(TPtr<IInterface>(locale->CommeInterface()));
    const TPtr<IProxyServiceInvocable> p = NouveauProxy();
    g.AjouterProxy(p, 0);
    // Adding the proxy gave it a service, which is how the requests it executes reach the invoker.
    ASSERT_TRUE(p->GetService());
    // A request the proxy executes is published to the local subscribers.
    p->Invoquer(3, nullptr, QByteArray::fromHex("07000000"));
    EXPECT_EQ(locale->Valeurs, QList<int32_t>{7});
    g.ViderListeProxies();
    // Clearing the list also takes the service back, so a proxy that outlives it no longer feeds
    // the manager.
    EXPECT_FALSE(p->GetService());
}

TEST(GestionnaireInvocateursMultiplesCS, AbonnementEntreGestionnaires) {
    TGestionnaireInvocateursMultiplesCS g, vide, source;
    const auto invocateur = GetInvocateur<IAbonneEssai>(g);
    g.AbonnerProxies(vide, 1);
    EXPECT_EQ(invocateur->NombreAbonnes(), 0);
    // Two proxies of one GUID: the list keeps the second, the invoker has both.
    TAutreCote a, b;
    source.AjouterProxy(a.ProxyVers(), 2);
    // The proxies stay in the list of source; only their subscription is added to the invoker of
    // g.
    g.AbonnerProxies(source, 1);
    EXPECT_EQ(invocateur->NombreAbonnes(), 1);
    g.AjouterProxy(b.ProxyVers(), 1);
    g.AjouterProxy(b.ProxyVers(), 1);
    EXPECT_EQ(g.TableauProxies(TousTypesClients).size(), 1);
    // One subscription from source and two from b make three, although the list of g shows one
    // proxy.
    EXPECT_EQ(invocateur->NombreAbonnes(), 3);
    Evenement(g)->SurValeur(1);
    EXPECT_EQ(a.Ecoute->Valeurs, QList<int32_t>{1});
    // Both proxies of b lead to one Ecoute, so a single publication is recorded there twice.
    EXPECT_EQ(b.Ecoute->Valeurs, (QList<int32_t>{1, 1}));
    // Removes only what came from source: the subscription of a goes and the two of b remain, 3 -
    // 1 = 2.
    g.DesabonnerProxies(source);
    EXPECT_EQ(invocateur->NombreAbonnes(), 2);
    // A proxy without description is refused.
    class TProxyNu : public TProxyServiceInvocable {
    public:
        // Carries the same GUID and client types as the proxies accepted above, so these cannot be
        // what the manager refuses.
        TProxyNu() : TProxyServiceInvocable(IAbonneEssai::IID, TousTypesClients, false) {}
        QByteArray Invoquer(int32_t, const TPtr<IInterface> &, const QByteArray &) override {
            return {};
        }
        bool SansParametreSortant() override { return true; }
    };
    EXPECT_THROW(g.AjouterProxy(TPtr<IProxyServiceInvocable>(Creer<TProxyNu>().get()), 1),
                 Exception);
}
