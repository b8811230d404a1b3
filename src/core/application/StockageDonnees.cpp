/*
 * Gives each thread its own data object inside a shared storage and disposes of that data once the
 * thread has ended. An entry pairs a thread identity with its data; a thread-local guard marks the
 * identity as ended, and the next Nettoyer collects such entries. In the object storage, the
 * cleaning thread first takes over the objects it would otherwise free.
 */
#include "core/application/StockageDonnees.h"

TListeObjets::TListeObjets(bool AOwnsObjects)
    : TObjetInterfacable(false), FOwnsObjects(AOwnsObjects) {}

void TListeObjets::Destroy() {
    // The list is emptied before anything is freed, so an object that looks itself up here while
    // being freed finds nothing.
    const QList<TObjetInterfacable *> elements = std::exchange(FElements, {});
    if (FOwnsObjects)
        for (TObjetInterfacable *o : elements) o->Free();
    TObjetInterfacable::Destroy();
}

// Set when its thread ends, by the destructor of the thread's own storage.
struct TGardienThread {
    std::shared_ptr<TIdentiteThread> Identite = std::make_shared<TIdentiteThread>();
    ~TGardienThread() { Identite->FTermine = true; }
};

std::shared_ptr<const TIdentiteThread> TIdentiteThread::Courante() {
    thread_local TGardienThread gardien;
    return gardien.Identite;
}

TObjetDeThread::TObjetDeThread(std::shared_ptr<const TIdentiteThread> AHandleThread,
                               TObjetInterfacable *AObjet)
    : FHandleThread(std::move(AHandleThread)), FObjet(AObjet) {}

bool TObjetDeThread::EstThreadCourant() const {
    // Comparing pointers is enough: the entry's shared reference keeps the identity allocated, so
    // its address cannot pass to a newer thread.
    return FHandleThread == TIdentiteThread::Courante();
}

TStockageDonnees::TStockageDonnees(TObjetInterfacable *AProprietaire)
    : FProprietaire(AProprietaire) {}

TStockageDonnees::~TStockageDonnees() = default;

TStockageParThread::TStockageParThread(TObjetInterfacable *AProprietaire)
    : TStockageDonnees(AProprietaire) {}

TStockageParThread::~TStockageParThread() { LibererTout(); }

void TStockageParThread::LibererTout() {
    const QMutexLocker verrou(&FVerrou);
    for (TObjetDeThread *e : std::exchange(FObjetsParThread, {})) {
        LibererDonnees(e->Objet(), e->EstThreadCourant(), e->EstThreadTermine());
        delete e;
    }
}

TObjetInterfacable *TStockageParThread::GetDonnees() {
    const QMutexLocker verrou(&FVerrou);
    const auto moi = TIdentiteThread::Courante();
    for (const TObjetDeThread *e : FObjetsParThread)
        if (e->HandleThread() == moi) return e->Objet();
    // Runs under the lock, and QMutex is not recursive: CreerDonnees must not call back into this
    // storage.
    TObjetInterfacable *donnees = CreerDonnees();
    FObjetsParThread.append(new TObjetDeThread(moi, donnees));
    return donnees;
}

void TStockageParThread::Nettoyer() {
    QList<TObjetInterfacable *> liberees;
    {
        const QMutexLocker verrou(&FVerrou);
        FObjetsParThread.removeIf([&liberees](TObjetDeThread *e) {
            if (!e->EstThreadTermine()) return false;
            liberees.append(e->Objet());
            delete e;
            return true;
        });
    }
    // Done after the lock is released, because the object storage's version calls GetDonnees,
    // which takes it again.
    TraiterDonneesLiberees(liberees);
}

int TStockageParThread::NombreThreads() const {
    const QMutexLocker verrou(&FVerrou);
    // Counts ended threads too until Nettoyer removes them.
    return int(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObjetInterfacable *AObjet, bool, bool) {
    if (AObjet) AObjet->Free();
}

void TStockageParThread::TraiterDonneesLiberees(const QList<TObjetInterfacable *> &AListe) {
    for (TObjetInterfacable *o : AListe) LibererDonnees(o, false, true);
}

TStockageObjetsParThread::TStockageObjetsParThread(TObjetInterfacable *AProprietaire,
                                                   bool AOwnsObjects)
    : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}

// The base destructor calls LibererTout again and finds no entry left.
TStockageObjetsParThread::~TStockageObjetsParThread() { LibererTout(); }

TObjetInterfacable *TStockageObjetsParThread::CreerDonnees() {
    // The list is made without auto-free, so it outlives the temporary pointer; the storage frees
    // it explicitly through LibererDonnees.
    return Creer<TListeObjets>(FOwnsObjects).get();
}

void TStockageObjetsParThread::LibererDonnees(TObjetInterfacable *AObjet, bool AThreadCourant,
                                              bool AThreadTermine) {
    // A thread that still runs may still use its objects: only its list goes.
    if (!AThreadCourant && !AThreadTermine)
        static_cast<TListeObjets *>(AObjet)->SetOwnsObjects(false);
    TStockageParThread::LibererDonnees(AObjet, AThreadCourant, AThreadTermine);
}

void TStockageObjetsParThread::TraiterDonneesLiberees(const QList<TObjetInterfacable *> &AListe) {
    if (FOwnsObjects && !AListe.isEmpty()) {
        // An ended thread's list {A, B} merged into {B, C} gives {B, C, A}: no object is listed
        // twice, which would free it twice.
        TListeObjets *miens = ListeCourante();
        for (TObjetInterfacable *l : AListe) {
            auto *liste = static_cast<TListeObjets *>(l);
            for (TObjetInterfacable *o : liste->Elements())
                if (miens->IndexOf(o) < 0) miens->Add(o);
            // The objects now belong to the list of the cleaning thread, so freeing the old list
            // below must not free them.
            liste->SetOwnsObjects(false);
        }
    }
    TStockageParThread::TraiterDonneesLiberees(AListe);
}
