/*
 * Saves an object's state before a change and restores it on rollback, with the journal holding
 * the snapshot in between.
 */
#include "data/transactions/ObjetTransactionnel.h"

namespace {
struct TLibererInstantane {
    void operator()(TObjetTransactionnel *AInstantane) const {
        // Vider runs while the derived part still exists; a base destructor could no longer reach
        // the override.
        AInstantane->Vider();
        delete AInstantane;
    }
};
using TInstantane = std::unique_ptr<TObjetTransactionnel, TLibererInstantane>;
} // namespace

TObjetTransactionnel::~TObjetTransactionnel() {
    // A later rollback must not assign a snapshot to a freed object.
    if (FJournal) FJournal->Retirer(this);
}

void TObjetTransactionnel::AvantModification() {
    if (!FJournal || !FJournal->PremierContact(this, 0)) return;
    TInstantane instantane(CreerInstance().release());
    instantane->Assign(*this);
    // Ownership passes only after Noter returns; if it throws, instantane still frees the
    // snapshot.
    FJournal->Noter(*this, this, 0, 0, instantane.get());
    instantane.release();
}

void TObjetTransactionnel::Annuler(const TEntreeJournal &AEntree) {
    // Replay does not call Oublier for this entry, so the snapshot is freed here, even when Assign
    // throws.
    const TInstantane instantane(static_cast<TObjetTransactionnel *>(AEntree.Donnee));
    Assign(*instantane);
}

void TObjetTransactionnel::Oublier(const TEntreeJournal &AEntree) {
    const TInstantane libere(static_cast<TObjetTransactionnel *>(AEntree.Donnee));
}
