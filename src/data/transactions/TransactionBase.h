#pragma once

#include "core/objets/Interface.h"
#include "core/services/Methode.h"

#include <QString>

#include <cstdint>
#include <memory>

class TBaseXi;
class TGestionnaireInvocateursMultiples;
class TJournalTransactions;

// How a transaction ends for the objects that keep state of their own: 0 a plain
// transaction, 1 a level inside a simulation, 2 the simulation itself.
enum TypeCasSimuRollback : uint8_t {
    cRollbackHorsSimu = 0,
    cRollbackRestantSimu = 1,
    cRollBackSortieSimu = 2,
};

// State of its own that an object attaches to one transaction level. The transaction
// calls Rollback or Commit exactly once, then frees it.
class TInfosTransactionSupplementaire {
public:
    TInfosTransactionSupplementaire() = default;
    explicit TInfosTransactionSupplementaire(const QString &ANom) : FNom(ANom) {}
    TInfosTransactionSupplementaire(const TInfosTransactionSupplementaire &) = delete;
    TInfosTransactionSupplementaire &operator=(const TInfosTransactionSupplementaire &) = delete;
    virtual ~TInfosTransactionSupplementaire() = default;

    virtual void Rollback(TypeCasSimuRollback AEtaitSimulation) = 0;
    // Empty; overrides end with it.
    virtual void Commit() {}

    // The key of the transaction's lookup; empty unless a subclass sets it.
    QString FNom;
};

// One open transaction level. Commit and Rollback end it; a level released without
// either is rolled back.
struct ITransactionBase : IInterface {
    TAV_GUID("{ABF158A5-1E2B-4848-BF21-E3536C9C7295}")
    // 1 for the outermost level.
    virtual int32_t Niveau() = 0;
    virtual void Rollback() = 0;
    virtual void Commit() = 0;
    // A level nested in the innermost open one (this one, in normal use).
    virtual TPtr<ITransactionBase> DebuterTransaction(bool AFlag) = 0;
    // Owned by the transaction from now on; told at this level's commit or rollback.
    virtual void AjouterInfosTransactionSupplementaire(
        std::unique_ptr<TInfosTransactionSupplementaire> AInfos) = 0;
    // The information of this level whose FNom is ANom; nil when none.
    virtual TInfosTransactionSupplementaire *
    TrouverInfosTransactionSupplementaire(const QString &ANom) = 0;
    // Nil for a store used without a base.
    virtual TBaseXi *Base() = 0;
    // False once committed or rolled back.
    virtual bool EstOuverte() = 0;

protected:
    ~ITransactionBase() = default;
};

// The store of a base as the transactional objects see it.
struct IBaseTrans : IInterface {
    TAV_GUID("{46033F73-62B2-4593-B828-A27E4058E748}")
    // A level nested in the current one (the outermost when none is open). AFlag asks
    // for a simulation.
    virtual TPtr<ITransactionBase> DebuterTransaction(bool AFlag) = 0;
    // The innermost open level; nil when none.
    virtual TPtr<ITransactionBase> GetTransactionCourante() = 0;
    // For the transactions themselves as they open and close; the store does not hold
    // the transaction (its release is what detects a forgotten close).
    virtual void SetTransactionCourante(ITransactionBase *ATransaction) = 0;
    virtual bool EstEnTransaction() = 0;
    // Where the transaction events (TNotifEvenementTransaction) are published.
    virtual TGestionnaireInvocateursMultiples *GetGestionnaireInvocateurs() = 0;
    // True while a level of simulation mode (1 or 2) is open.
    virtual bool EstEnSimulation() = 0;
    // The undo journal that tables and transactional objects write to.
    virtual TJournalTransactions &Journal() = 0;

protected:
    ~IBaseTrans() = default;
};

// The base's transaction events.
enum TypeEvenementTransaction : uint8_t {
    evtTransactionDebut = 0,
    evtTransactionCommit = 1,
    evtTransactionRollback = 2,
};

struct TEvenementTransaction {
    ITransactionBase *Transaction = nullptr;
    TypeEvenementTransaction Evenement = evtTransactionDebut;
    // The level of the transaction (1 for the outermost).
    int32_t Niveau = 0;
};

// Subscribe with
// GetInvocateurMethode<TNotifEvenementTransaction>(*store.GetGestionnaireInvocateurs()).
using TNotifEvenementTransaction = void(const TEvenementTransaction &);
