/*
 * The storage under test gives each calling thread its own data, and these tests check what
 * becomes of it when a thread ends or the storage is destroyed. They set a joined thread, which
 * counts as ended, against a TThreadRetenu, which stays alive until released. The counter liberes
 * tells objects that were destroyed from those merely moved or forgotten.
 */
#include "core/application/StockageDonnees.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

struct TObjetSuivi : TObjetInterfacable {
    explicit TObjetSuivi(int &ALiberes) : TObjetInterfacable(false), FLiberes(ALiberes) {}
    void Destroy() override {
        ++FLiberes;
        TObjetInterfacable::Destroy();
    }
    int &FLiberes;
};

TObjetInterfacable *NouvelObjet(int &ALiberes) { return Creer<TObjetSuivi>(ALiberes).get(); }

// A thread that stays alive until the test lets it go.
class TThreadRetenu {
public:
    template <class F>
    explicit TThreadRetenu(F AAction)
        : FThread([this, AAction] {
              AAction();
              std::unique_lock<std::mutex> v(FVerrou);
              FPret = true;
              FCondition.notify_all();
              FCondition.wait(v, [this] { return FLibere; });
          }) {
        // The constructor returns only once the action has finished, so the test can read its
        // results without a race while the thread is still alive.
        std::unique_lock<std::mutex> v(FVerrou);
        FCondition.wait(v, [this] { return FPret; });
    }
    ~TThreadRetenu() { Terminer(); }
    void Terminer() {
        // Makes a second call harmless, including the one from the destructor after an explicit
        // Terminer.
        if (!FThread.joinable()) return;
        {
            // The lock must be released before the join: the thread needs the same mutex to leave
            // its wait.
            const std::lock_guard<std::mutex> v(FVerrou);
            FLibere = true;
        }
        FCondition.notify_all();
        FThread.join();
    }

private:
    std::mutex FVerrou;
    std::condition_variable FCondition;
    bool FPret = false, FLibere = false;
    // Declared last, so the mutex, the condition and both flags are ready before the thread starts
    // using them.
    std::thread FThread;
};

TEST(StockageDonnees, UneDonneeParThread) {
    TStockageObjetsParThread stockage(nullptr, true);
    TObjetInterfacable *principal = stockage.GetDonnees();
    EXPECT_EQ(stockage.GetDonnees(), principal);
    TObjetInterfacable *autre = nullptr;
    TThreadRetenu t([&] { autre = stockage.GetDonnees(); });
    EXPECT_NE(autre, nullptr);
    EXPECT_NE(autre, principal);
    EXPECT_EQ(stockage.NombreThreads(), 2);
    // Still running: nothing to clean.
    stockage.Nettoyer();
    EXPECT_EQ(stockage.NombreThreads(), 2);
}

TEST(StockageDonnees, LesObjetsDUnThreadTermineSontRepris) {
    int liberes = 0;
    TStockageObjetsParThread stockage(nullptr, true);
    TObjetInterfacable *a = NouvelObjet(liberes);
    TObjetInterfacable *b = NouvelObjet(liberes);
    stockage.ListeCourante()->Add(a);
    std::thread([&] {
        // "a" is now in the lists of both threads, so taking over this one must not add it twice.
        stockage.ListeCourante()->Add(a);
        stockage.ListeCourante()->Add(b);
    }).join();
    EXPECT_EQ(stockage.NombreThreads(), 2);
    stockage.Nettoyer();
    EXPECT_EQ(stockage.NombreThreads(), 1);
    // The storage owns its objects, yet cleaning up moves them to another list instead of freeing
    // them.
    EXPECT_EQ(liberes, 0);
    // Taken over once each, by the thread that cleaned up.
    EXPECT_EQ(stockage.ListeCourante()->Elements(), (QList<TObjetInterfacable *>{a, b}));
    EXPECT_TRUE(stockage.ListeCourante()->OwnsObjects());
}

TEST(StockageDonnees, LaDestructionNeLibereQueLesObjetsSansThreadVivant) {
    int liberes = 0;
    TObjetInterfacable *enCours = NouvelObjet(liberes);
    {
        auto stockage = std::make_unique<TStockageObjetsParThread>(nullptr, true);
        stockage->ListeCourante()->Add(NouvelObjet(liberes));
        std::thread([&] { stockage->ListeCourante()->Add(NouvelObjet(liberes)); }).join();
        TThreadRetenu t([&] { stockage->ListeCourante()->Add(enCours); });
        // Frees the object of the thread doing the destruction and that of the ended thread, which
        // makes 2; the held thread's object is left for the test to free.
        stockage.reset();
        // The running thread may still use its object: only its list went.
        EXPECT_EQ(liberes, 2);
    }
    enCours->Free();
    EXPECT_EQ(liberes, 3);
}

TEST(StockageDonnees, SansPropriete) {
    int liberes = 0;
    TObjetInterfacable *a = NouvelObjet(liberes);
    {
        TStockageObjetsParThread stockage(nullptr, false);
        std::thread([&] { stockage.ListeCourante()->Add(a); }).join();
        stockage.Nettoyer();
        // The main thread never asked for its list, so the only entry was the ended thread's.
        // Without ownership it is dropped and nothing is taken over; a takeover would have left a
        // count of 1.
        EXPECT_EQ(stockage.NombreThreads(), 0);
    }
    EXPECT_EQ(liberes, 0);
    a->Free();
}

} // namespace
