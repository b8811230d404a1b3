#include "core/services/InterfacesEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

namespace {

// A service known by its number, counting the living ones. Its listened interface comes
// second, so its pointer is not the object's first one.
class TServiceNumeroteEssai : public TObjetInterfacable,
                              public IInvocateurService,
                              public IAbonneEssai {
    TAV_INTERFACES(TServiceNumeroteEssai, TObjetInterfacable, IInvocateurService, IAbonneEssai)
public:
    explicit TServiceNumeroteEssai(int32_t ANumero) : TObjetInterfacable(true), FNumero(ANumero) {
        ++Vivants;
    }
    ~TServiceNumeroteEssai() override { --Vivants; }

    QByteArray Appeler(const TGUID &, int32_t, const QByteArray &, uint32_t, bool) override {
        return {};
    }
    TPtr<IInterface> GetContexteSerialisation() override { return {}; }
    void SurValeur(int32_t) override {}
    void SurTexte(const QString &, int32_t &ACompteur) override { ACompteur = FNumero; }

    static inline int32_t Vivants = 0;

private:
    int32_t FNumero;
};

TPtr<IInterface> Service(int32_t ANumero) {
    return TPtr<IInterface>(Creer<TServiceNumeroteEssai>(ANumero)->CommeInterface());
}

TPtr<IProxyServiceInvocable> ProxyDe(const TPtr<IInterface> &AService) {
    const TPtr<IProxyServiceInvocable> p(
        Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<IAbonneEssai>(),
                                               TousTypesClients, false)
            .get());
    p->SetService(AService);
    return p;
}

// The number of the service the list answers for the listened interface.
int32_t Numero(const TListeProxiesServicesInvocables &AListe) {
    int32_t n = 0;
    AListe.GetService<IAbonneEssai>()->SurTexte({}, n);
    return n;
}

void AttendreNonRecense(const TListeProxiesServicesInvocables &AListe) {
    TPtr<IAbonneEssai> s;
    EXPECT_FALSE(AListe.TryGetService(s));
    EXPECT_FALSE(s);
    try {
        AListe.GetService<IAbonneEssai>();
        ADD_FAILURE() << "found";
    } catch (const EProxyNonRecense_GraveNePasIgnorer &e) {
        EXPECT_EQ(e.Message(), "Service non recensé " + IAbonneEssai::IID.VersTexte());
    }
}

} // namespace

// Each look-up answers the proxy listed now: a replaced proxy's service is not answered
// again, and goes with its proxy; after a removal or emptying the GUID is unknown.
TEST(ListeProxiesServicesInvocables, LaRechercheSuitLesRemplacementsEtLesRetraits) {
    TServiceNumeroteEssai::Vivants = 0;
    {
        TListeProxiesServicesInvocables liste;
        liste.AjouterProxy(ProxyDe(Service(1)));
        EXPECT_EQ(Numero(liste), 1);
        EXPECT_EQ(Numero(liste), 1);

        liste.SetProxy(IAbonneEssai::IID, ProxyDe(Service(2)));
        EXPECT_EQ(TServiceNumeroteEssai::Vivants, 1);
        EXPECT_EQ(Numero(liste), 2);

        liste.SetProxy(IAbonneEssai::IID, nullptr);
        EXPECT_EQ(TServiceNumeroteEssai::Vivants, 0);
        AttendreNonRecense(liste);

        liste.AjouterProxy(ProxyDe(Service(3)));
        EXPECT_EQ(Numero(liste), 3);
        liste.Vider();
        EXPECT_EQ(TServiceNumeroteEssai::Vivants, 0);
        AttendreNonRecense(liste);

        // The answer held by a caller outlives the list's entry.
        liste.AjouterProxy(ProxyDe(Service(4)));
        const TPtr<IAbonneEssai> garde = liste.GetService<IAbonneEssai>();
        liste.Vider();
        int32_t n = 0;
        garde->SurTexte({}, n);
        EXPECT_EQ(n, 4);
    }
    EXPECT_EQ(TServiceNumeroteEssai::Vivants, 0);
}

// A listed proxy whose service changes: the look-up answers its new service, lets the old
// one go, and answers the proxy's own interface once it has none.
TEST(ListeProxiesServicesInvocables, LaRechercheSuitLeServiceDuProxy) {
    TServiceNumeroteEssai::Vivants = 0;
    {
        TListeProxiesServicesInvocables liste;
        const TPtr<IProxyServiceInvocable> p = ProxyDe(Service(1));
        liste.AjouterProxy(p);
        EXPECT_EQ(Numero(liste), 1);

        p->SetService(Service(2));
        EXPECT_EQ(Numero(liste), 2);
        EXPECT_EQ(TServiceNumeroteEssai::Vivants, 1);

        p->SetService(nullptr);
        const TPtr<IAbonneEssai> propre = Interroger<IAbonneEssai>(p);
        ASSERT_TRUE(propre);
        EXPECT_EQ(liste.GetService<IAbonneEssai>().get(), propre.get());
        EXPECT_EQ(TServiceNumeroteEssai::Vivants, 0);

        p->SetService(Service(3));
        EXPECT_EQ(Numero(liste), 3);
    }
    EXPECT_EQ(TServiceNumeroteEssai::Vivants, 0);
}
