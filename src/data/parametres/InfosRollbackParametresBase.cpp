/*
 * Saves a block's state for open transaction levels and restores it when one of them is rolled
 * back. Enregistrer walks outwards from the given level and attaches a record to each one until it
 * meets a level that has one; Rollback later reads the bytes back into the same block. It must be
 * called before the block changes, because the snapshot is taken during the call.
 */
#include "data/parametres/InfosRollbackParametresBase.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "data/parametres/ParametresBase.h"
#include "data/transactions/BaseTransMemoire.h"

namespace {

// The level that encloses ATransaction; nil for the outermost one. Only the memory
// store's levels (and those derived from them) know theirs.
ITransactionBase *Englobante(ITransactionBase *ATransaction) {
    // For another kind of transaction the cast gives nullptr, which ends the walk in Enregistrer
    // after that level.
    const auto *t = dynamic_cast<TTransactionBaseMemoire *>(ATransaction);
    return t ? t->Englobante() : nullptr;
}

} // namespace

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TParametresBase &ABloc,
                                                           const QByteArray &AInstantane)
    : TInfosTransactionSupplementaire(ABloc.CleInfoRollback()), FBloc(&ABloc),
      FInstantane(AInstantane) {}

// Defined here because the header only forward-declares TParametresBase, which FBloc points to.
TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

void TInfosRollbackParametresBase::Rollback(TypeCasSimuRollback) {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, FInstantane);
    // Must use the same format and encoding as Instantane, which produced the bytes.
    TCustomFormatSerialisation::Deserialiser(TFSRollbackTransaction::ClassType(),
                                             FBloc->CommeInterface(), f.get());
}

QByteArray TInfosRollbackParametresBase::Instantane(TParametresBase &ABloc) {
    TMemoryStream flux;
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
    TCustomFormatSerialisation::Serialiser(TFSRollbackTransaction::ClassType(),
                                           ABloc.CommeInterface(), f.get());
    return flux.Octets();
}

void TInfosRollbackParametresBase::Enregistrer(TParametresBase &ABloc,
                                               ITransactionBase *ATransaction) {
    const QString cle = ABloc.CleInfoRollback();
    QByteArray instantane;
    // With C inside B inside A and a record already on A, C and B each get one and the walk stops
    // at A.
    for (ITransactionBase *t = ATransaction; t && !t->TrouverInfosTransactionSupplementaire(cle);
         t = Englobante(t)) {
        // Taken once, at the first level that lacks a record; if the innermost level has one, no
        // snapshot is made.
        if (instantane.isNull()) instantane = Instantane(ABloc);
        t->AjouterInfosTransactionSupplementaire(
            std::make_unique<TInfosRollbackParametresBase>(ABloc, instantane));
    }
}
