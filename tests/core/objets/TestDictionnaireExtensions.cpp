/*
 * Checks dictionaries that map GUIDs to interface references, objects that carry extensions of
 * their own, and a dictionary keyed by class that can own its objects. Small service classes count
 * two separate events, the Destroy call and the C++ destructor that runs when the memory goes
 * back. The tests register them, query them through TryGet, Get or Supports, then drop references
 * to see who frees what and in which order. The test that fills the singleton dictionary removes
 * its entry before it ends.
 */
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/DictionnaireObjetParClasse.h"
#include "core/objets/ObjetInterfacableExtensible.h"

#include <QString>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The value of A() tells which implementation answered: 1 for TServiceA, 3 for TObjetABC.
struct IServiceA : IInterface {
    TAV_GUID("{D51A1959-CFBB-4B45-A462-E6CF29DFA03B}")
    virtual int A() = 0;
};
struct IServiceB : IInterface {
    TAV_GUID("{9AEA2B91-AA9A-44E2-8169-74F9D1D73DB5}")
};
struct IServiceC : IInterface {
    TAV_GUID("{DBB0E7AC-DD37-4CD7-B1B0-A5C2A19DB4C0}")
};

class TServiceA : public TObjetInterfacable, public IServiceA {
    TAV_INTERFACES(TServiceA, TObjetInterfacable, IServiceA)
public:
    // ADetruits counts the Destroy calls, ALiberes the returns of the memory.
    explicit TServiceA(bool AAutoLiberer = true, int *ADetruits = nullptr, int *ALiberes = nullptr)
        : TObjetInterfacable(AAutoLiberer), FDetruits(ADetruits), FLiberes(ALiberes) {}
    int A() override { return 1; }
    void Destroy() override {
        // The counters are optional: a test that only needs the service leaves the pointers null
        // and nothing is counted.
        if (FDetruits) ++*FDetruits;
        TObjetInterfacable::Destroy();
    }

protected:
    // A protected destructor keeps the tests from deleting the object or placing it on the stack;
    // it has to end through Free or through its references.
    ~TServiceA() override {
        if (FLiberes) ++*FLiberes;
    }

private:
    int *FDetruits;
    int *FLiberes;
};

class TObjetABC : public TObjetInterfacable, public IServiceA, public IServiceB, public IServiceC {
    TAV_INTERFACES(TObjetABC, TObjetInterfacable, IServiceA, IServiceB, IServiceC)
public:
    TObjetABC() : TObjetInterfacable(true) {}
    int A() override { return 3; }
};

// Implements IServiceB itself but not IServiceA, so a query for IServiceA on this object can
// succeed only through an extension.
class TExtensible : public TObjetInterfacableExtensible, public IServiceB {
    TAV_INTERFACES(TExtensible, TObjetInterfacableExtensible, IServiceB)
public:
    TExtensible() : TObjetInterfacableExtensible(true) {}
};

// Callers often pass the get() of a temporary Creer result. That temporary lives to the end of the
// full expression, by which time the returned TPtr holds its own reference, so the object survives
// the hand-over.
TPtr<IInterface> CommeInterface(TObjetInterfacable *AObjet) {
    return TPtr<IInterface>(AObjet->CommeInterface());
}

// Runs the call and returns "class: message" for the exception it throws, or an empty string if it
// throws none, so one comparison checks both type and text. Exceptions that do not derive from
// Exception pass through.
QString MessageDe(const std::function<void()> &AAppel) {
    try {
        AAppel();
    } catch (const Exception &e) {
        return e.ClassName() + QLatin1String(": ") + e.Message();
    }
    return {};
}

} // namespace

TEST(DictionnaireExtensions, TrouveParGuidEtRefuseLInterfaceAbsente) {
    TDictionnaireExtensions d;
    d.AjouterExtension(IServiceA::IID, CommeInterface(Creer<TServiceA>().get()));
    EXPECT_EQ(TAccesseurDictionnaireExtensions::Get<IServiceA>(d)->A(), 1);

    // Registered under B, the object does not implement B: every look-up of B fails.
    d.AjouterExtension(IServiceB::IID, CommeInterface(Creer<TServiceA>().get()));
    TPtr<IServiceB> b;
    EXPECT_FALSE(TAccesseurDictionnaireExtensions::TryGet(d, b));
    EXPECT_FALSE(b);
    EXPECT_EQ(MessageDe([&] { TAccesseurDictionnaireExtensions::Get<IServiceB>(d); }),
              QStringLiteral("EExtensionNonSupportee_GraveNePasIgnorer: Extension non recensée "
                             "{9AEA2B91-AA9A-44E2-8169-74F9D1D73DB5}"));
    try {
        TAccesseurDictionnaireExtensions::Get<IServiceC>(d);
        FAIL();
    } catch (const Exception &e) {
        // Caught by its base type, the exception still reports that it must not be ignored, so a
        // general handler can tell without knowing the derived class.
        EXPECT_TRUE(e.EstGraveNePasIgnorer());
    }
}

TEST(DictionnaireExtensions, DoublonRefuseEtPremierGarde) {
    TDictionnaireExtensions d;
    TPtr<TServiceA> premier = Creer<TServiceA>();
    d.AjouterExtension(IServiceA::IID, CommeInterface(premier.get()));
    EXPECT_EQ(MessageDe([&] {
                  d.AjouterExtension(IServiceA::IID, CommeInterface(Creer<TObjetABC>().get()));
              }),
              QStringLiteral("EListError: Doublons non autorisés"));
    // The refused TObjetABC would answer 3; getting 1 shows that the first registration was kept.
    EXPECT_EQ(TAccesseurDictionnaireExtensions::Get<IServiceA>(d)->A(), 1);

    d.AjouterExtension(IServiceB::IID, nullptr); // ignored
    EXPECT_EQ(d.Nombre(), 1);
}

TEST(DictionnaireExtensions, SupprimerRetireToutesLesClesDeLaMemeReference) {
    TDictionnaireExtensions d;
    TPtr<TObjetABC> abc = Creer<TObjetABC>();
    d.AjouterExtensions({IServiceA::IID, IServiceB::IID, IServiceC::IID},
                        CommeInterface(abc.get()));
    EXPECT_EQ(d.Nombre(), 3);
    // Removal follows the reference behind the GUID: the three entries hold the same IInterface
    // pointer, so naming B takes away all three and the count goes from 3 to 0.
    d.SupprimerExtension(IServiceB::IID);
    EXPECT_EQ(d.Nombre(), 0);
    d.SupprimerExtension(IServiceB::IID); // silent

    // Registered through two different references: only the named one goes.
    d.AjouterExtension(IServiceA::IID, TPtr<IInterface>(static_cast<IServiceA *>(abc.get())));
    d.AjouterExtension(IServiceB::IID, TPtr<IInterface>(static_cast<IServiceB *>(abc.get())));
    d.SupprimerExtension(IServiceA::IID);
    EXPECT_EQ(d.Nombre(), 1);
    TPtr<IServiceB> b;
    EXPECT_TRUE(TAccesseurDictionnaireExtensions::TryGet(d, b));

    // A duplicate in the array stops there; the GUIDs before it stay registered.
    TDictionnaireExtensions e;
    e.AjouterExtension(IServiceB::IID, CommeInterface(abc.get()));
    EXPECT_THROW(e.AjouterExtensions({IServiceA::IID, IServiceB::IID, IServiceC::IID},
                                     CommeInterface(Creer<TServiceA>().get())),
                 EListError);
    // B was there already, A was added, then B was refused and C never reached: 1 + 1 = 2.
    EXPECT_EQ(e.Nombre(), 2);
}

TEST(DictionnaireExtensions, SingletonRefuseHorsDuThreadPrincipal) {
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceC::IID,
                                                       CommeInterface(Creer<TObjetABC>().get()));
    TPtr<IServiceC> c;
    EXPECT_TRUE(TryGetExtension(c));
    c = nullptr;

    bool refuse = false;
    std::thread t([&] {
        // The exception has to be caught inside the thread function, since one that escapes it
        // ends the program through std::terminate.
        try {
            TPtr<IServiceC> ailleurs;
            TryGetExtension(ailleurs);
        } catch (const EExtensionHorsThreadPrincipal_GraveNePasIgnorer &) {
            refuse = true;
        }
    });
    // The join orders the thread's write to refuse before the read below, which is why a plain
    // bool is enough.
    t.join();
    EXPECT_TRUE(refuse);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceC::IID);
    EXPECT_FALSE(TryGetExtension(c));
}

TEST(ObjetInterfacableExtensible, ExtensionEtObjetRepondentCommeUn) {
    TPtr<TExtensible> objet = Creer<TExtensible>();
    TPtr<TServiceA> extension = Creer<TServiceA>();
    EXPECT_TRUE(objet->AjouterExtension(IServiceA::IID, TPtr<IAvecConteneur>(extension.get())));

    TPtr<IServiceA> viaObjet;
    // The query is made on the object, which does not implement IServiceA; the answer comes from
    // the extension, whose A() gives 1.
    ASSERT_TRUE(Supports(objet, viaObjet));
    EXPECT_EQ(viaObjet->A(), 1);
    EXPECT_TRUE(Supports<IServiceB>(extension.get())); // the object's own interface

    // The same extension cannot join a second object, nor a second one the same GUID.
    TPtr<TExtensible> autre = Creer<TExtensible>();
    EXPECT_FALSE(autre->AjouterExtension(IServiceA::IID, TPtr<IAvecConteneur>(extension.get())));
    EXPECT_FALSE(
        objet->AjouterExtension(IServiceA::IID, TPtr<IAvecConteneur>(Creer<TServiceA>().get())));
    // An extension that does not implement the GUID is refused.
    EXPECT_FALSE(
        objet->AjouterExtension(IServiceC::IID, TPtr<IAvecConteneur>(Creer<TServiceA>().get())));
}

TEST(ObjetInterfacableExtensible, DetruitSesExtensionsAutoLibereesSeulement) {
    int autoDetruites = 0, gardeesDetruites = 0;
    // The reference from Creer is dropped at once. Without auto-release the object survives with
    // no reference, and the raw pointer stays valid until the Free at the end.
    TServiceA *gardee = Creer<TServiceA>(false, &gardeesDetruites).get();
    {
        TPtr<TExtensible> objet = Creer<TExtensible>();
        objet->AjouterExtension(IServiceA::IID,
                                TPtr<IAvecConteneur>(Creer<TServiceA>(true, &autoDetruites).get()));
        TPtr<TExtensible> second = Creer<TExtensible>();
        second->AjouterExtension(IServiceA::IID, TPtr<IAvecConteneur>(gardee));
    }
    // Leaving the block destroyed both extensible objects. The first took its auto-released
    // extension with it; the second left the other one alone, so the test still has to free it.
    EXPECT_EQ(autoDetruites, 1);
    EXPECT_EQ(gardeesDetruites, 0);
    gardee->Free();
    EXPECT_EQ(gardeesDetruites, 1);
}

namespace {
// Each Destroy appends one letter, so the string spells out the order of destruction. It is a
// global, hence the clear() at the start of the test.
QString GOrdreLiberation;
class TObjetX : public TObjetInterfacable {
    TAV_CLASSE(TObjetX, TObjetInterfacable)
public:
    // Built without auto-release: losing the last reference does not destroy the object, so a
    // letter appears only once something frees it explicitly. TObjetY works the same way.
    TObjetX() : TObjetInterfacable(false) {}
    void Destroy() override {
        GOrdreLiberation += QLatin1Char('X');
        TObjetInterfacable::Destroy();
    }
};
class TObjetY : public TObjetInterfacable {
    TAV_CLASSE(TObjetY, TObjetInterfacable)
public:
    TObjetY() : TObjetInterfacable(false) {}
    void Destroy() override {
        GOrdreLiberation += QLatin1Char('Y');
        TObjetInterfacable::Destroy();
    }
};
} // namespace

TEST(DictionnaireObjetParClasse, LibereLesObjetsPossedesDuDernierAuPremier) {
    GOrdreLiberation.clear();
    TObjetY *nonPossede = Creer<TObjetY>().get();
    {
        TDictionnaireObjetParClasse d(false);
        // The final true hands ownership to the dictionary, which then frees the object when it is
        // destroyed itself.
        d.EnregistrerObjet(TObjetX::ClassType(), Creer<TObjetX>().get(), true);
        d.EnregistrerObjet(TObjetY::ClassType(), Creer<TObjetY>().get(), true);
        // The class already has an entry, so this is refused and nonPossede stays with the test.
        EXPECT_THROW(d.EnregistrerObjet(TObjetY::ClassType(), nonPossede, false), EListError);
        EXPECT_NE(d.Get<TObjetX>(), nullptr);
        // The look-up takes the exact class: X and Y both derive from TObjetInterfacable, yet
        // asking for that base finds neither. The second argument chooses between a null result
        // (true) and an exception (false).
        EXPECT_EQ(d.PrmGet(TObjetInterfacable::ClassType(), true), nullptr);
        EXPECT_EQ(MessageDe([&] { d.PrmGet(TObjetInterfacable::ClassType(), false); }),
                  QStringLiteral("Exception: Classe non recensée TObjetInterfacable"));
    }
    // X was registered first and Y second, and they are freed in reverse. nonPossede must be freed
    // after this check, because its Destroy adds another Y.
    EXPECT_EQ(GOrdreLiberation, QStringLiteral("YX"));
    nonPossede->Free();

    // Built with true, the dictionary gives null from Get for a class that was never registered.
    TDictionnaireObjetParClasse tolerant(true);
    EXPECT_EQ(tolerant.Get<TObjetX>(), nullptr);
}

namespace {

// An extensible object that counts its Destroy calls and the return of its memory.
class TExtensibleSuivi : public TExtensible {
public:
    TExtensibleSuivi(int &ADetruits, int &ALiberes) : FDetruits(ADetruits), FLiberes(ALiberes) {}
    void Destroy() override {
        ++FDetruits;
        TExtensible::Destroy();
    }

protected:
    ~TExtensibleSuivi() override { ++FLiberes; }

private:
    int &FDetruits;
    int &FLiberes;
};

} // namespace

// The four cases cross which interface is held, the extension's or the object's own, with whether
// the object is freed meanwhile. In each one, object and extension share a lifetime: both are
// destroyed once and both return their memory once, at the latest when tenue is dropped.
TEST(ObjetInterfacableExtensible, UneReferenceTenueAuDelaDeLaLiberation) {
    const struct {
        const char *cas;
        bool parLExtension; // the reference held is the extension's interface
        bool liberer;       // the object is freed (Free) while it is held
    } cas[] = {
        {"extension tenue, objet libéré", true, true},
        {"objet tenu, objet libéré", false, true},
        {"extension tenue jusqu'à la fin", true, false},
        {"objet tenu jusqu'à la fin", false, false},
    };
    for (const auto &c : cas) {
        // Declared before tenue: locals die in reverse order, so the counters still exist if an
        // early exit from ASSERT_TRUE leaves tenue to release the objects.
        int objetDetruit = 0, objetLibere = 0, extensionDetruite = 0, extensionLiberee = 0;
        TPtr<IInterface> tenue;
        TExtensibleSuivi *brut = nullptr;
        {
            const TPtr<TExtensibleSuivi> e = Creer<TExtensibleSuivi>(objetDetruit, objetLibere);
            // Kept raw because e ends with this block. It stays valid afterwards since tenue keeps
            // the object alive, even when what it holds is the extension's interface.
            brut = e.get();
            e->AjouterExtension(
                IServiceA::IID,
                TPtr<IAvecConteneur>(
                    Creer<TServiceA>(true, &extensionDetruite, &extensionLiberee).get()));
            if (c.parLExtension)
                tenue = Interroger<IServiceA>(e);
            else
                tenue = Interroger<IServiceB>(e);
        }
        ASSERT_TRUE(tenue) << c.cas;
        if (c.liberer) {
            brut->Free();
            // Both are destroyed now; their memory waits for the reference.
            EXPECT_EQ(objetDetruit, 1) << c.cas;
            EXPECT_EQ(extensionDetruite, 1) << c.cas;
            EXPECT_EQ(objetLibere + extensionLiberee, 0) << c.cas;
        }
        // After a Free this release only returns the memory and the Destroy counts stay at 1;
        // without one, it sets off both the destruction and the return of the memory.
        tenue = nullptr;
        EXPECT_EQ(objetDetruit, 1) << c.cas;
        EXPECT_EQ(extensionDetruite, 1) << c.cas;
        EXPECT_EQ(objetLibere, 1) << c.cas;
        EXPECT_EQ(extensionLiberee, 1) << c.cas;
    }
}
