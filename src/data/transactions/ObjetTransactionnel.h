#pragma once

#include "data/transactions/JournalTransactions.h"

#include <memory>

// An object that keeps its whole state in itself and is restored by copy: before its
// first change in a level it takes a snapshot (a new instance filled by Assign), which a
// rollback assigns back. An inner commit keeps the snapshot for the enclosing level; the
// outermost commit frees it. Meant for small objects (query state); tables journal their
// rows instead.
class TObjetTransactionnel : private IParticipantTransaction {
public:
    explicit TObjetTransactionnel(TJournalTransactions *AJournal = nullptr) : FJournal(AJournal) {}
    TObjetTransactionnel(const TObjetTransactionnel &) = delete;
    TObjetTransactionnel &operator=(const TObjetTransactionnel &) = delete;
    // What the open levels hold for it goes with it; the journal, when set, must still
    // exist.
    virtual ~TObjetTransactionnel();

    // Back to the state after construction.
    virtual void Reinitialiser() = 0;
    // Releases what a snapshot holds; a virtual release that empties the object.
    virtual void Vider() {}
    // Copies the state of another instance of the same class.
    virtual void Assign(const TObjetTransactionnel &ASource) = 0;

    // Called before every change: takes the snapshot on the first change of a level.
    void AvantModification();

    // Not owned; nil outside any store. Set before the first change (or between
    // transactions).
    void SetJournal(TJournalTransactions *AJournal) { FJournal = AJournal; }
    TJournalTransactions *Journal() const { return FJournal; }
    // The open level count of the journal, 0 when outside any transaction.
    int32_t NiveauTransaction() const { return FJournal ? FJournal->Niveau() : 0; }

protected:
    // A new instance of the same class to hold a snapshot.
    virtual std::unique_ptr<TObjetTransactionnel> CreerInstance() const = 0;

private:
    void Annuler(const TEntreeJournal &AEntree) override;
    void Oublier(const TEntreeJournal &AEntree) override;

    TJournalTransactions *FJournal;
};
