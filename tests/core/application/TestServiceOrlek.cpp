/*
 * The first tests cover the registry of services, which Invoquer runs one kind at a time; each
 * service writes its name into FJournal, so the journal shows what ran and in which order. The
 * later ones cover services that hold objects: Executer cleans the storage, runs ExecuterEtape and
 * passes any error to the subscribers. A singleton joins both halves by creating such a service on
 * demand and registering it as an idle service. The registry is reached through static functions,
 * so each test must leave it empty for the next.
 */
#include "core/application/ServiceOrlek.h"

#include "core/application/ServicesTest.h"
#include "core/application/StockageDonnees.h"
#include "core/services/Resultat.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class ServiceOrlek : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the registered services are released
    // while the journal they write to still exists.
    void TearDown() override { TServicesApplication::Finaliser(); }
    // AReponses gives the results of successive runs; once they are used up, as with the single
    // false of "b" below, a run returns true.
    TPtr<TServiceTest> Service(const QString &ANom, QList<bool> AReponses = {}) {
        return Creer<TServiceTest>(FJournal, ANom, std::move(AReponses));
    }
    QStringList FJournal;
};

TEST_F(ServiceOrlek, PrioritesPuisOrdreDEnregistrement) {
    // With no service registered, a pass has nothing left to do and returns true.
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    Enregistrer(Service(QStringLiteral("dernier")), dsiIdle, psiEnDernier);
    Enregistrer(Service(QStringLiteral("a")), dsiIdle);
    Enregistrer(Service(QStringLiteral("premier")), dsiIdle, psiEnPremier);
    Enregistrer(Service(QStringLiteral("b"), {false}), dsiIdle);
    Enregistrer(Service(QStringLiteral("autre genre")), dsiBouclePrincApp, psiEnPremier);
    const TPtr<TServiceTest> eteint = Service(QStringLiteral("éteint"));
    // The last argument registers the service as inactive: despite its first-place priority, it
    // never appears in the journal.
    TServicesApplication::Ajouter(TPtr<IServiceOrlek>(eteint.get()), dsiIdle, psiEnPremier, false);

    // One service with more to do makes the pass false, and the others still run.
    EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
    // Priority comes first, then registration order: "dernier" was registered first and runs last,
    // while "a" stays ahead of "b". "autre genre" belongs to the other kind and is absent.
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("premier"), QStringLiteral("a"),
                                     QStringLiteral("b"), QStringLiteral("dernier")}));
    FJournal.clear();
    // "b" has used its only false answer, so the same four services now give true.
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(FJournal.size(), 4);

    TServicesApplication::Arreter();
    FJournal.clear();
    // Once stopped, the registry runs nothing for either kind and still reports that no work
    // remains.
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
    EXPECT_TRUE(FJournal.isEmpty());
}

TEST_F(ServiceOrlek, UnSecondEnregistrementDeplaceLeService) {
    const TPtr<TServiceTest> s = Service(QStringLiteral("s"));
    const TPtr<IServiceOrlek> i(s.get());
    EXPECT_FALSE(TServicesApplication::Enlever(i));
    EXPECT_TRUE(TServicesApplication::Ajouter(i, dsiBouclePrincApp, psiEnPremier, true));
    // False here means that the service was already registered, not that the call had no effect.
    EXPECT_FALSE(TServicesApplication::Ajouter(i, dsiIdle, psiEnDernier, true));
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    TServicesApplication::Invoquer(dsiIdle);
    // One entry after invoking both kinds: the service holds a single place, not one in each list.
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("s")});
    EXPECT_TRUE(TServicesApplication::Enlever(i));
    EXPECT_FALSE(TServicesApplication::Enlever(i));
}

TEST_F(ServiceOrlek, UnePasseTravailleSurUneCopie) {
    const TPtr<TServiceTest> a = Service(QStringLiteral("a"));
    const TPtr<TServiceTest> b = Service(QStringLiteral("b"));
    const TPtr<TServiceTest> c = Service(QStringLiteral("c"));
    const TPtr<IServiceOrlek> ia = Enregistrer(a, dsiIdle);
    Enregistrer(b, dsiIdle);
    // a removes itself and adds c: this pass still runs b and not c.
    a->Pendant = [&] {
        TServicesApplication::Enlever(ia);
        Enregistrer(c, dsiIdle);
    };
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    FJournal.clear();
    TServicesApplication::Invoquer(dsiIdle);
    // The next pass sees both changes: "a" is gone and "c" follows "b".
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(ServiceOrlek, UnServiceEnCoursNEstPasRelance) {
    const TPtr<TServiceTest> a = Service(QStringLiteral("a"));
    Enregistrer(a, dsiIdle);
    Enregistrer(Service(QStringLiteral("b")), dsiIdle);
    int profondeur = 0;
    // A step that pumps messages runs the idle services again.
    a->Pendant = [&] {
        // Only the first entry starts a nested pass. If "a" were run again inside it, the depth
        // would reach 2 and the check at the end would fail without endless recursion.
        if (++profondeur == 1) {
            EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
        }
    };
    TServicesApplication::Invoquer(dsiIdle);
    // The outer pass runs "a", whose nested pass skips "a" and runs "b"; the outer pass then goes
    // on to "b" itself. Hence a, b, b.
    EXPECT_EQ(FJournal,
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")}));
    EXPECT_EQ(profondeur, 1);
}

TEST_F(ServiceOrlek, UneExceptionArreteLaPasseEtLaisseLeService) {
    const TPtr<TServiceTest> a = Service(QStringLiteral("a"));
    Enregistrer(a, dsiIdle);
    Enregistrer(Service(QStringLiteral("b")), dsiIdle);
    bool echec = true;
    a->Pendant = [&] {
        // std::exchange returns the old value and stores false, so only the first run throws.
        if (std::exchange(echec, false)) throw EListError(QStringLiteral("échec"));
    };
    EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), EListError);
    // The exception reaches the caller of Invoquer, and "b" is not run in that pass.
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("a")});
    // Left, so it runs again at the next pass.
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(FJournal,
              (QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")}));
}

// A storage that counts its clean-ups.
class TStockageCompte : public TStockageObjetsParThread {
public:
    explicit TStockageCompte(int &ANettoyages)
        : TStockageObjetsParThread(nullptr, false), FNettoyages(ANettoyages) {}
    void Nettoyer() override {
        ++FNettoyages;
        // The base version must still run, so that counting does not replace the real clean-up.
        TStockageObjetsParThread::Nettoyer();
    }

private:
    int &FNettoyages;
};

class TServiceObjetsTest : public TServiceObjets {
public:
    using TServiceObjets::TServiceObjets;
    int Etapes = 0;
    // What the next steps hand back.
    TPtr<IErreur> Erreur;

protected:
    void ExecuterEtape(TPtr<IErreur> &AErreur) override {
        ++Etapes;
        // A null Erreur means a step without error. The field is not reset here, so each step
        // reports it until the test clears it.
        AErreur = Erreur;
    }
};

// An error subscriber that writes its name and the error's message into a journal.
struct TAbonneErreur {
    QStringList &Journal;
    QString Nom;
    void SurErreur(const TPtr<IErreur> &AErreur) {
        Journal << Nom + QStringLiteral(": ") + AErreur->GetMessage();
    }
    TypeProcSurErreurService Methode() {
        // The value ties the method to this object, so two calls on the same subscriber give equal
        // subscriptions. The object must live as long as it is subscribed.
        return TypeProcSurErreurService::De<&TAbonneErreur::SurErreur>(this);
    }
};

// The singleton of the tests: its service lives until the singletons are released.
class TSingletonObjetsTest : public TSingletonServiceObjets<TSingletonObjetsTest> {
public:
    // With ACreer false this only looks: AService becomes null if the service does not exist yet.
    static void GetService(TPtr<IServiceOrlek> &AService, bool ACreer) {
        if (!FService && ACreer) {
            // Storage and service refer to each other, so the storage is built without an owner,
            // handed to the service's constructor, and told its owner afterwards.
            auto *stockage = new TStockageObjetsParThread(nullptr, false);
            FService = Creer<TServiceObjetsTest>(stockage).get();
            stockage->DefinirProprietaire(FService);
            TServicesApplication::Ajouter(
                TPtr<IServiceOrlek>(static_cast<TServiceOrlekAncienneFacon *>(FService)), dsiIdle,
                psiIndifferent, true);
            EnregistrerClasse<TSingletonObjetsTest>();
        }
        AService = FService
                       ? TPtr<IServiceOrlek>(static_cast<TServiceOrlekAncienneFacon *>(FService))
                       : nullptr;
    }
    static void Finaliser() {
        if (!FService) return;
        // Taken out of the registry before being freed, so no later pass can reach a destroyed
        // service. The null test above makes a second call harmless.
        TServicesApplication::Enlever(
            TPtr<IServiceOrlek>(static_cast<TServiceOrlekAncienneFacon *>(FService)));
        std::exchange(FService, nullptr)->Free();
    }
    static inline TServiceObjetsTest *FService = nullptr;
};

// Built with false, the object survives the temporary TPtr returned by Creer, and the tests end it
// with Free. Destroy records that moment in the caller's flag, which must therefore outlive the
// object.
struct TObjetSuivi : TObjetInterfacable {
    explicit TObjetSuivi(bool &ALibere) : TObjetInterfacable(false), FLibere(ALibere) {}
    void Destroy() override {
        FLibere = true;
        TObjetInterfacable::Destroy();
    }
    bool &FLibere;
};

TEST_F(ServiceOrlek, ServiceAncienneFaconEtServiceDObjets) {
    int nettoyages = 0;
    auto *stockage = new TStockageCompte(nettoyages);
    TServiceObjetsTest *service = Creer<TServiceObjetsTest>(stockage).get();
    stockage->DefinirProprietaire(service);
    // The service is used directly, without being registered, so it is not active; the singleton
    // test sees the opposite after registration.
    EXPECT_FALSE(service->GetActif());
    // Each step cleans the storage first and never asks to run again at once.
    EXPECT_TRUE(service->Executer());
    EXPECT_EQ(nettoyages, 1);
    EXPECT_EQ(service->Etapes, 1);

    bool libere = false;
    TObjetInterfacable *o = Creer<TObjetSuivi>(libere).get();
    EXPECT_TRUE(service->Ajouter(o));
    // An object is held once: a second add returns false. Chercher gives its index, or -1 when it
    // is absent.
    EXPECT_FALSE(service->Ajouter(o));
    EXPECT_EQ(service->Chercher(o), 0);
    EXPECT_TRUE(service->Enlever(o));
    EXPECT_EQ(service->Chercher(o), -1);
    EXPECT_FALSE(service->Enlever(o));
    // Removal only forgets the object; the caller still has to free it.
    EXPECT_FALSE(libere);
    o->Free();
    // The service frees the storage it owns (leak checks would tell otherwise).
    service->Free();
}

TEST_F(ServiceOrlek, LErreurDUneEtapeVaAChaqueAbonneDansLOrdre) {
    TServiceObjetsTest *service = Creer<TServiceObjetsTest>(nullptr).get();
    TAbonneErreur a{FJournal, QStringLiteral("a")}, b{FJournal, QStringLiteral("b")},
        c{FJournal, QStringLiteral("c")};
    // "b" subscribes before "a", so the journal below can tell subscription order from
    // alphabetical order.
    EXPECT_TRUE(service->AbonnerErreur(b.Methode()));
    EXPECT_TRUE(service->AbonnerErreur(a.Methode()));
    EXPECT_FALSE(service->AbonnerErreur(b.Methode()));
    EXPECT_TRUE(service->AbonnerErreur(c.Methode()));
    EXPECT_TRUE(service->DesabonnerErreur(c.Methode()));
    EXPECT_FALSE(service->DesabonnerErreur(c.Methode()));

    // A step without error reaches nobody.
    EXPECT_TRUE(service->Executer());
    EXPECT_TRUE(FJournal.isEmpty());

    service->Erreur = Creer<TErreur>(QStringLiteral("base illisible"));
    EXPECT_TRUE(service->Executer());
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("b: base illisible"),
                                     QStringLiteral("a: base illisible")}));
    // Two steps in all: the one with the error was not tried again, and Executer still returned
    // true.
    EXPECT_EQ(service->Etapes, 2);

    // The error comes from this step only.
    service->Erreur = nullptr;
    FJournal.clear();
    EXPECT_TRUE(service->Executer());
    EXPECT_TRUE(FJournal.isEmpty());
    service->Free();
}

TEST_F(ServiceOrlek, SingletonDeServiceDObjets) {
    bool libere = false;
    TObjetInterfacable *o = Creer<TObjetSuivi>(libere).get();
    // Removing from a singleton that does not exist must not create it; only the add below does.
    EXPECT_FALSE(TSingletonObjetsTest::Enlever(o));
    EXPECT_EQ(TSingletonObjetsTest::FService, nullptr);
    EXPECT_TRUE(TSingletonObjetsTest::Ajouter(o));
    ASSERT_NE(TSingletonObjetsTest::FService, nullptr);
    EXPECT_TRUE(TSingletonObjetsTest::FService->GetActif());
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(TSingletonObjetsTest::FService->Etapes, 1);
    EXPECT_TRUE(TSingletonObjetsTest::Enlever(o));
    // The service goes first, having already given up the object, which the test then frees
    // itself.
    TSingletonObjetsTest::Finaliser();
    o->Free();
    EXPECT_TRUE(libere);
}

} // namespace
