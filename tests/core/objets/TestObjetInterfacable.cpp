/*
 * Checks the lifetime rules of TObjetInterfacable: what ends an object, when Destroy runs and when
 * the memory goes back. TSonde counts Destroy and the C++ destructor separately, because Free with
 * references outstanding runs the first at once and puts off the second until the last release.
 * Auto-released objects die with their last reference, while the others wait for Liberer or Free.
 * Joining a container moves the reference count there, and with delegation the interface queries
 * too.
 */
#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

struct ISonde : IInterface {
    TAV_GUID("{9B42DA18-F0B4-4403-A93E-F6DC49FA7421}")
    virtual int Valeur() = 0;
};

struct IConteneurSeul : IInterface {
    TAV_GUID("{7B6473CE-224C-4F74-8460-99E02605DB02}")
};

// TSonde keeps a reference to these counters, so each test declares them first and they outlive
// the object that increments them.
struct TCompteurs {
    int Destroy = 0;
    int Destructeur = 0;
};

class TSonde : public TObjetInterfacable, public ISonde {
    TAV_INTERFACES(TSonde, TObjetInterfacable, ISonde)
public:
    TSonde(bool AAutoLiberer, TCompteurs &ACompteurs, bool ASeReferencer = false)
        : TObjetInterfacable(AAutoLiberer), FCompteurs(ACompteurs) {
        // This reference comes and goes while the constructor is still running. Its release must
        // not destroy an auto-released object that is only half built.
        if (ASeReferencer) TPtr<ISonde> moiMeme(this);
    }
    int Valeur() override { return 42; }
    void Destroy() override {
        ++FCompteurs.Destroy;
        TObjetInterfacable::Destroy();
    }

protected:
    ~TSonde() override { ++FCompteurs.Destructeur; }

private:
    TCompteurs &FCompteurs;
};

class TConteneur : public TObjetInterfacable, public IConteneurSeul {
    TAV_INTERFACES(TConteneur, TObjetInterfacable, IConteneurSeul)
public:
    TConteneur() : TObjetInterfacable(true) {}
};

} // namespace

TEST(ObjetInterfacable, AutoLibereMeurtAvecSaDerniereReference) {
    TCompteurs c;
    {
        TPtr<ISonde> r(Creer<TSonde>(true, c).get());
        EXPECT_EQ(r->Valeur(), 42);
        EXPECT_EQ(c.Destroy, 0);
    }
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 1);
}

TEST(ObjetInterfacable, NonAutoLibereSurvitJusquALiberer) {
    TCompteurs c;
    TSonde *objet = Creer<TSonde>(false, c).get(); // the reference is dropped here
    EXPECT_EQ(c.Destroy, 0);
    EXPECT_EQ(objet->RefCount(), 0);
    // No reference remains, so Liberer destroys the object at once.
    objet->Liberer();
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 1);
}

TEST(ObjetInterfacable, LibererPendantQuIlEstReferenceAttendLaDerniereReference) {
    TCompteurs c;
    TPtr<TSonde> r = Creer<TSonde>(false, c);
    // With a reference outstanding, Liberer only switches the object to auto-release; dropping r
    // then destroys it.
    r->Liberer();
    EXPECT_EQ(c.Destroy, 0);
    EXPECT_TRUE(r->EstAutoLibere());
    r = nullptr;
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 1);
}

TEST(ObjetInterfacable, UnConstructeurQuiSeReferenceNeSeDetruitPas) {
    TCompteurs c;
    TPtr<TSonde> r = Creer<TSonde>(true, c, true);
    EXPECT_EQ(c.Destroy, 0);
    EXPECT_TRUE(r->EstConstruit());
    EXPECT_EQ(r->RefCount(), 1);
}

TEST(ObjetInterfacable, FreeAvecReferencesRestantesDetruitUneFoisEtGardeLaMemoire) {
    TCompteurs c;
    TSonde *objet = nullptr;
    TPtr<ISonde> a, b;
    {
        TPtr<TSonde> r = Creer<TSonde>(false, c);
        objet = r.get();
        a = r.get();
        b = r.get();
    }
    // r has gone with its block, which leaves a and b.
    ASSERT_EQ(objet->RefCount(), 2);
    objet->Free();
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 0); // memory kept while references remain
    a = nullptr;
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 0);
    b = nullptr; // the last release returns the memory, without a second Destroy
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 1);
}

TEST(ObjetInterfacable, AgregationReporteLesReferencesSurLeConteneur) {
    TCompteurs c;
    TPtr<TConteneur> conteneur = Creer<TConteneur>();
    TPtr<TSonde> sonde = Creer<TSonde>(true, c);
    TPtr<ISonde> r2(sonde.get()), r3(sonde.get());
    ASSERT_EQ(sonde->RefCount(), 3);
    ASSERT_EQ(conteneur->RefCount(), 1);

    // The three references held on the probe move to the container: its count goes from 1 to 1 + 3
    // = 4 and the probe's own falls to 0.
    EXPECT_TRUE(sonde->SetConteneur(TPtr<IInterface>(conteneur->CommeInterface()), false));
    EXPECT_EQ(sonde->RefCount(), 0);
    EXPECT_EQ(conteneur->RefCount(), 4);
    // An object joins a container once; the second attempt is refused and moves no count, even
    // with a different delegation flag.
    EXPECT_FALSE(sonde->SetConteneur(TPtr<IInterface>(conteneur->CommeInterface()), true));
    EXPECT_EQ(conteneur->RefCount(), 4);
    EXPECT_EQ(sonde->GetConteneur().get(), conteneur->CommeInterface());

    // Without delegation the aggregated object answers only for its own interfaces.
    EXPECT_FALSE(Supports<IConteneurSeul>(sonde.get()));
    EXPECT_TRUE(Supports<ISonde>(sonde.get()));

    // Releases through the aggregated object count down on the container; only the
    // container's count reaching 0 would free the aggregated object.
    TSonde *brut = sonde.get();
    r2 = nullptr;
    r3 = nullptr;
    sonde = nullptr;
    EXPECT_EQ(conteneur->RefCount(), 1);
    EXPECT_EQ(c.Destroy, 0);
    // The probe's own count is 0, so Free runs Destroy and returns the memory straight away.
    brut->Free();
    EXPECT_EQ(c.Destroy, 1);
    EXPECT_EQ(c.Destructeur, 1);
}

TEST(ObjetInterfacable, AgregationAvecDelegationRepondPourLeConteneur) {
    TCompteurs c;
    TPtr<TConteneur> conteneur = Creer<TConteneur>();
    TSonde *sonde = Creer<TSonde>(false, c).get();
    ASSERT_TRUE(sonde->SetConteneur(TPtr<IInterface>(conteneur->CommeInterface()), true));
    {
        // The inner block drops trouve before the container's count is checked; a reference still
        // held would make it more than 1.
        TPtr<IConteneurSeul> trouve;
        EXPECT_TRUE(Supports(sonde, trouve));
        // Delegation replaces the object's own answers: the container does not implement ISonde,
        // so the query fails although the probe does.
        EXPECT_FALSE(Supports<ISonde>(sonde)); // now answered by the container
    }
    EXPECT_EQ(conteneur->RefCount(), 1);
    sonde->Free();
    EXPECT_EQ(c.Destructeur, 1);
}

TEST(ObjetInterfacable, QueryInterfaceRefuseEtLaisseLaSortieVide) {
    TCompteurs c;
    TPtr<TSonde> sonde = Creer<TSonde>(true, c);
    // Starts from a non-null value that is never dereferenced, so the null afterwards proves that
    // the refused query wrote to its output. The count of 1 shows that it took no reference.
    void *sortie = reinterpret_cast<void *>(0x1);
    EXPECT_EQ(sonde->QueryInterface(IConteneurSeul::IID, &sortie), E_NOINTERFACE);
    EXPECT_EQ(sortie, nullptr);
    EXPECT_EQ(sonde->RefCount(), 1);
}

TEST(ObjetInterfacable, IInterfaceDonneLaMemeIdentiteDepuisChaqueInterface) {
    TCompteurs c;
    TPtr<TSonde> sonde = Creer<TSonde>(true, c);
    TPtr<ISonde> viaSonde(sonde.get());
    TPtr<IAvecConteneur> viaConteneur = Interroger<IAvecConteneur>(viaSonde);
    ASSERT_TRUE(viaConteneur);
    // Asking any interface of an object for IInterface must give one and the same pointer, which
    // is what lets two references be compared to know whether they reach the same object.
    EXPECT_EQ(Interroger<IInterface>(viaSonde).get(), Interroger<IInterface>(viaConteneur).get());
    EXPECT_EQ(Interroger<IInterface>(viaSonde).get(), sonde->CommeInterface());
}
