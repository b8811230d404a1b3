#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QMutex>
#include <atomic>
#include <memory>

// A list of objects, owning them (freed with it) or not.
class TListeObjets : public TObjetInterfacable {
public:
    explicit TListeObjets(bool AOwnsObjects);

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool AOwnsObjects) { FOwnsObjects = AOwnsObjects; }
    const QList<TObjetInterfacable *> &Elements() const { return FElements; }
    qsizetype Count() const { return FElements.size(); }
    // Position from 0, -1 when absent.
    qsizetype IndexOf(TObjetInterfacable *AObjet) const { return FElements.indexOf(AObjet); }
    void Add(TObjetInterfacable *AObjet) { FElements.append(AObjet); }
    // Takes the object out of the list without freeing it; false when it was not there.
    bool Extract(TObjetInterfacable *AObjet) { return FElements.removeOne(AObjet); }
    void Destroy() override;

private:
    bool FOwnsObjects;
    QList<TObjetInterfacable *> FElements;
};

// Who a thread is: it tells the calling thread from every other live thread, even once a
// thread identifier has been reused, and knows when its thread has ended.
class TIdentiteThread {
public:
    static std::shared_ptr<const TIdentiteThread> Courante();
    bool EstTermine() const { return FTermine.load(); }

private:
    friend struct TGardienThread;
    std::atomic<bool> FTermine{false};
};

// One thread's data in a per-thread storage.
class TObjetDeThread {
public:
    TObjetDeThread(std::shared_ptr<const TIdentiteThread> AHandleThread,
                   TObjetInterfacable *AObjet);
    const std::shared_ptr<const TIdentiteThread> &HandleThread() const { return FHandleThread; }
    TObjetInterfacable *Objet() const { return FObjet; }
    bool EstThreadCourant() const;
    bool EstThreadTermine() const { return FHandleThread->EstTermine(); }

private:
    std::shared_ptr<const TIdentiteThread> FHandleThread;
    TObjetInterfacable *FObjet;
};

// The data that a service works on. The owner, when set, frees the storage with itself.
class TStockageDonnees {
public:
    explicit TStockageDonnees(TObjetInterfacable *AProprietaire);
    TStockageDonnees(const TStockageDonnees &) = delete;
    TStockageDonnees &operator=(const TStockageDonnees &) = delete;
    virtual ~TStockageDonnees();

    TObjetInterfacable *Proprietaire() const { return FProprietaire; }
    void DefinirProprietaire(TObjetInterfacable *AProprietaire) { FProprietaire = AProprietaire; }

    virtual TObjetInterfacable *GetDonnees() = 0;
    // Releases what is no longer needed (the data of ended threads).
    virtual void Nettoyer() {}

private:
    TObjetInterfacable *FProprietaire;
};

// Each thread that asks gets its own data, made on its first request; the data of ended
// threads is released by Nettoyer. The entry list is the one shared structure: every access
// takes its lock; a thread's data object is its own and is used without one.
class TStockageParThread : public TStockageDonnees {
public:
    explicit TStockageParThread(TObjetInterfacable *AProprietaire);
    ~TStockageParThread() override;

    TObjetInterfacable *GetDonnees() override;
    void Nettoyer() override;
    int NombreThreads() const;

protected:
    virtual TObjetInterfacable *CreerDonnees() = 0;
    virtual void LibererDonnees(TObjetInterfacable *AObjet, bool AThreadCourant,
                                bool AThreadTermine);
    virtual void TraiterDonneesLiberees(const QList<TObjetInterfacable *> &AListe);
    // Releases every entry; each destructor of the chain calls it, so that the most derived
    // class's LibererDonnees does the work.
    void LibererTout();

private:
    mutable QMutex FVerrou;
    QList<TObjetDeThread *> FObjetsParThread;
};

// Per-thread storage whose data is a TListeObjets. With AOwnsObjects, the objects of a
// thread that ended are taken over by the thread that cleans up, not freed.
class TStockageObjetsParThread : public TStockageParThread {
public:
    TStockageObjetsParThread(TObjetInterfacable *AProprietaire, bool AOwnsObjects);
    ~TStockageObjetsParThread() override;

    // The calling thread's list.
    TListeObjets *ListeCourante() { return static_cast<TListeObjets *>(GetDonnees()); }

protected:
    TObjetInterfacable *CreerDonnees() override;
    void LibererDonnees(TObjetInterfacable *AObjet, bool AThreadCourant,
                        bool AThreadTermine) override;
    void TraiterDonneesLiberees(const QList<TObjetInterfacable *> &AListe) override;

private:
    bool FOwnsObjects;
};
