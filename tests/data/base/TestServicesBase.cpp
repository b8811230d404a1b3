#include "data/base/BaseEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct IServiceClasseEssai : IInterface {
    TAV_GUID("{5C0D6E8A-3B1F-4E27-9A4D-2F61B7C8E913}")
    virtual QString Nom() = 0;

protected:
    ~IServiceClasseEssai() = default;
};

struct IServiceAbsentEssai : IInterface {
    TAV_GUID("{0B7E2D41-96A3-4C58-B1F0-8E3A5D27C64B}")
    virtual void Rien() = 0;

protected:
    ~IServiceAbsentEssai() = default;
};

class TServiceClasseEssai : public TObjetInterfacable, public IServiceClasseEssai {
    TAV_INTERFACES(TServiceClasseEssai, TObjetInterfacable, IServiceClasseEssai)
public:
    TServiceClasseEssai() : TObjetInterfacable(true) {}
    QString Nom() override { return u"classes"_s; }
};

// The in-process proxy of one service: calls never cross a boundary here.
class TProxyEssai : public TProxyServiceInvocable {
public:
    TProxyEssai(const TGUID &AGuid, const TPtr<IInterface> &AService)
        : TProxyServiceInvocable(AGuid, TousTypesClients, false) {
        SetService(AService);
    }
    QByteArray Invoquer(int32_t, const TPtr<IInterface> &, const QByteArray &) override {
        return {};
    }
    bool SansParametreSortant() override { return true; }
};

} // namespace

// Found: the service's interface. Each failing case raises the grave error naming the
// braced GUID, and the non-raising forms answer false with nothing.
TEST(ServicesBase, RechercheParGuid) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    TListeProxiesServicesInvocables liste;
    const TPtr<TServiceClasseEssai> service = Creer<TServiceClasseEssai>();
    liste.AjouterProxy(
        Creer<TProxyEssai>(IServiceClasseEssai::IID, TPtr<IInterface>(service->CommeInterface())));
    // Registered under a GUID its service does not implement.
    liste.AjouterProxy(
        Creer<TProxyEssai>(IServiceAbsentEssai::IID, TPtr<IInterface>(service->CommeInterface())));

    struct TCas {
        const char *Nom;
        bool AvecListe;
        TGUID Guid;
    };
    const TCas echecs[] = {
        {"sans liste", false, IServiceClasseEssai::IID},
        {"non recense", true, GuidDe("{11111111-2222-3333-4444-555555555555}")},
        {"non implemente", true, IServiceAbsentEssai::IID},
    };
    for (const TCas &c : echecs) {
        base->SetListeProxies(c.AvecListe ? &liste : nullptr);
        try {
            GetServiceBaseDeGuid(*base, c.Guid);
            ADD_FAILURE() << c.Nom;
        } catch (const EProxyNonRecense_GraveNePasIgnorer &e) {
            EXPECT_EQ(e.Message(), u"Service non recensé "_s + c.Guid.VersTexte()) << c.Nom;
            EXPECT_EQ(e.Message().size(), 20 + 38) << c.Nom;
            EXPECT_TRUE(e.EstGraveNePasIgnorer());
        }
        TPtr<IInterface> s = TPtr<IInterface>(service->CommeInterface());
        EXPECT_FALSE(TryGetServiceBaseDeGuid(*base, c.Guid, s)) << c.Nom;
        EXPECT_FALSE(s) << c.Nom;
        EXPECT_FALSE(EssayerDonnerService(*base, c.Guid)) << c.Nom;
    }
    EXPECT_EQ(u"Service non recensé "_s +
                  GuidDe("{0b7e2d41-96a3-4c58-b1f0-8e3a5d27c64b}").VersTexte(),
              u"Service non recensé {0B7E2D41-96A3-4C58-B1F0-8E3A5D27C64B}"_s);

    base->SetListeProxies(&liste);
    EXPECT_EQ(DonnerService<IServiceClasseEssai>(*base)->Nom(), u"classes"_s);
    TPtr<IServiceClasseEssai> trouve;
    EXPECT_TRUE(TrouverService(*base, trouve));
    EXPECT_EQ(trouve.get(), static_cast<IServiceClasseEssai *>(service.get()));
    EXPECT_TRUE(EssayerDonnerService(*base, IServiceClasseEssai::IID));
    TPtr<IServiceAbsentEssai> absent;
    EXPECT_FALSE(TrouverService(*base, absent));
    EXPECT_THROW(DonnerService<IServiceAbsentEssai>(*base), EProxyNonRecense_GraveNePasIgnorer);
    base->SetListeProxies(nullptr);
}
