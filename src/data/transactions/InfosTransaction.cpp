/*
 * Writes one trace line when a transaction level starts and another when it ends. FAnnulee carries
 * the outcome from Rollback to the destructor, which announces a commit only if no rollback was
 * reported.
 */
#include "data/transactions/InfosTransaction.h"

#include "core/diagnostics/Trace.h"

QString TexteAdresse(const void *AAdresse) { return QString::asprintf("%p", AAdresse); }

TInfosRollbackTrace::TInfosRollbackTrace(TCustomTraceur &ATraceur, const void *ATransaction)
    : FTraceur(ATraceur), FTransaction(ATransaction) {
    FTraceur.TracerChaine(QStringLiteral("<Début transaction> ") + TexteAdresse(FTransaction));
}

TInfosRollbackTrace::~TInfosRollbackTrace() {
    if (FAnnulee) return;
    // A release never throws: a trace that fails loses its line.
    try {
        FTraceur.TracerChaine(QStringLiteral("<Commit transaction> ") + TexteAdresse(FTransaction));
    } catch (...) {}
}

void TInfosRollbackTrace::Rollback(TypeCasSimuRollback AEtaitSimulation) {
    // Set before tracing: if TracerChaine throws below, the destructor still announces no commit.
    FAnnulee = true;
    QString cas;
    switch (AEtaitSimulation) {
    case cRollbackHorsSimu: cas = QStringLiteral("transaction"); break;
    case cRollbackRestantSimu: cas = QStringLiteral("simulation"); break;
    case cRollBackSortieSimu: cas = QStringLiteral("sortie simulation"); break;
    default: cas = QStringLiteral("état simu corrompu ??"); break;
    }
    // For cRollbackRestantSimu the line starts with "<ROLLBACK simulation>".
    FTraceur.TracerChaine(QStringLiteral("<ROLLBACK %1> %2").arg(cas, TexteAdresse(FTransaction)));
}
