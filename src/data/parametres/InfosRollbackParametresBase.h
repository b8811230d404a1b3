#pragma once

#include "data/transactions/TransactionBase.h"

#include <QByteArray>
#include <QString>

class TParametresBase;

// The state of a block at the first change of one transaction level: its rollback
// snapshot (EcrireInstantane in the binary form), read back with LireInstantane when the
// level is rolled back. Its key is the block's CleInfoRollback.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
public:
    TInfosRollbackParametresBase(TParametresBase &ABloc, const QByteArray &AInstantane);
    ~TInfosRollbackParametresBase() override;

    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

    // The snapshot of ABloc as it stands.
    static QByteArray Instantane(TParametresBase &ABloc);
    // Registers a record of ABloc with ATransaction and each level enclosing it, up to the
    // first that already holds one. One snapshot serves them all: the block has not
    // changed in any of them since it opened.
    static void Enregistrer(TParametresBase &ABloc, ITransactionBase *ATransaction);

private:
    TPtr<TParametresBase> FBloc;
    QByteArray FInstantane;
};
