/*
 * Checks how a serialisation context finds objects and interfaces by name. The first test sets,
 * finds and removes entries in a plain context, then hands one an interface at construction. The
 * second builds a context over a net base and shows that a table of the base wins over an object
 * registered under the same name.
 */
#include "data/base/BaseEssai.h"
#include "data/fichier/ContexteSerialisation.h"

#include "data/net/NetBase.h"
#include "data/net/NetDonnee.h"

#include <gtest/gtest.h>

namespace {

class TInterfaceEssai : public TObjetInterfacable {
public:
    TInterfaceEssai() : TObjetInterfacable(true) {}
};

// A stored part of a chosen name.
class TNetDonneeEssai : public TCustomNetDonnee {
public:
    // The name is chosen by the caller so that a test can make it clash with a registered one; the
    // four serialising steps below do nothing and answer an empty error.
    explicit TNetDonneeEssai(const QString &ANom) : FNom(ANom) {}
    QString Nom() const override { return FNom; }

protected:
    TPtr<IErreur> SerialiserEntete(IFormatter *) override { return {}; }
    TPtr<IErreur> SerialiserContenu(IFormatter *) override { return {}; }
    TPtr<IErreur> DeserialiserEntete(IFormatter *) override { return {}; }
    TPtr<IErreur> DeserialiserContenu(IFormatter *) override { return {}; }

private:
    QString FNom;
};

} // namespace

TEST(ContexteSerialisation, ObjetsEtInterfaces) {
    const TPtr<TContexteSerialisation> c = Creer<TContexteSerialisation>();
    EXPECT_THROW(c->GetInterface(QStringLiteral("MemoJetonLogin")), EListError);
    const TPtr<TInterfaceEssai> o = Creer<TInterfaceEssai>();
    c->SetObjet(QStringLiteral("A"), o.get());
    EXPECT_EQ(c->GetObjet(QStringLiteral("A")), o.get());
    EXPECT_THROW(c->GetObjet(QStringLiteral("a")), EListError); // exact names
    // A null pointer takes the entry away, so the later lookup throws instead of answering null.
    // Doing the same for a name never set is accepted.
    c->SetObjet(QStringLiteral("A"), nullptr);
    c->SetObjet(QStringLiteral("absent"), nullptr);
    EXPECT_THROW(c->GetObjet(QStringLiteral("A")), EListError);

    c->SetInterface(QStringLiteral("I"), TPtr<IInterface>(o->CommeInterface()));
    EXPECT_EQ(c->GetInterface(QStringLiteral("I")).get(), o->CommeInterface());
    c->SetInterface(QStringLiteral("I"), {});
    EXPECT_THROW(c->GetInterface(QStringLiteral("I")), EListError);

    // An interface given at construction is found under MemoJetonLogin, the name for which the
    // empty context above threw.
    const TPtr<TContexteSerialisation> m =
        Creer<TContexteSerialisation>(TPtr<IInterface>(o->CommeInterface()));
    EXPECT_EQ(m->GetInterface(QStringLiteral("MemoJetonLogin")).get(), o->CommeInterface());
}

TEST(ContexteSerialisation, TableDeLaBaseDAbord) {
    const TPtr<TBaseXiEssai> baseXi = Creer<TBaseXiEssai>();
    const TPtr<TNetBase> net = Creer<TNetBase>();
    net->AffecterBaseXi(baseXi.get());
    const TPtr<TNetDonneeEssai> table = Creer<TNetDonneeEssai>(QStringLiteral("NetBase"));
    const TPtr<TContexteSerialisationNetBase> c =
        Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), net.get());
    EXPECT_EQ(c->GetObjet(QStringLiteral("NetBase")), net.get());
    EXPECT_EQ(c->GetObjet(QStringLiteral("BaseXi")), baseXi.get());
    // A table named like a registered object hides it.
    net->AjouterNetDonnee(TPtr<TCustomNetDonnee>(table.get()));
    // The table joined the base after the context was built, so the context cannot be working from
    // a list of tables taken at construction.
    EXPECT_EQ(c->GetObjet(QStringLiteral("NetBase")), table.get());
    EXPECT_THROW(c->GetInterface(QStringLiteral("MemoJetonLogin")), EListError);
    net->Free();
}
