/*
 * Opens, nests and closes the levels of an in-memory transaction. A new level links itself to the
 * store's innermost open one, opens a journal level and takes the current place. Commit, Rollback
 * and the release of an open level all end in Terminer, which settles the journal, gives the
 * current place back to the enclosing level, then tells the subscribers and the attached
 * informations. Levels are meant to close innermost first, and FermerOublis rolls back whatever
 * was left open inside before the close is refused with an exception.
 */
#include "data/transactions/BaseTransMemoire.h"

#include "core/diagnostics/Trace.h"
#include "core/journaux/JournalException.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/Exceptions.h"
#include "data/transactions/InfosTransaction.h"

#include <exception>

QString TexteOubliFermetureTransaction(const void *ATransaction) {
    return QStringLiteral("oubli de fermeture de commit ou rollback transaction ") +
           TexteAdresse(ATransaction);
}

// --- TBaseTransMemoire ---

TBaseTransMemoire::TBaseTransMemoire(TBaseXi *ABase)
    : TObjetInterfacable(true), FBase(ABase),
      FGestionnaire(std::make_unique<TGestionnaireInvocateursMultiples>()) {}

TBaseTransMemoire::~TBaseTransMemoire() = default;

TPtr<ITransactionBase> TBaseTransMemoire::DebuterTransaction(bool AFlag) {
    return CreerTransaction(FCourante, AFlag);
}

TPtr<ITransactionBase> TBaseTransMemoire::CreerTransaction(TTransactionBaseMemoire *AEnglobante,
                                                           bool AFlag) {
    return Creer<TTransactionBaseMemoire>(*this, AEnglobante, AFlag);
}

TPtr<ITransactionBase> TBaseTransMemoire::GetTransactionCourante() {
    return TPtr<ITransactionBase>(FCourante);
}

// Only the pointer moves: the journal's levels and the count of open ones stay as they are. A
// transaction of another class leaves no current level, as nil does.
void TBaseTransMemoire::SetTransactionCourante(ITransactionBase *ATransaction) {
    FCourante = dynamic_cast<TTransactionBaseMemoire *>(ATransaction);
}

TGestionnaireInvocateursMultiples *TBaseTransMemoire::GetGestionnaireInvocateurs() {
    return FGestionnaire.get();
}

bool TBaseTransMemoire::EstEnSimulation() { return FCourante && FCourante->Mode() != 0; }

// --- TTransactionBaseMemoire ---

TTransactionBaseMemoire::TTransactionBaseMemoire(TBaseTransMemoire &AStockage,
                                                 TTransactionBaseMemoire *AEnglobante, bool AFlag)
    : TObjetInterfacable(true), FStockage(&AStockage), FEnglobante(AEnglobante),
      FNiveau(AEnglobante ? AEnglobante->FNiveau + 1 : 1),
      FMode(AEnglobante && AEnglobante->FMode != 0 ? 1
            : AFlag                                ? 2
                                                   : 0) {
    // Flags false, true, false opened in turn give levels 1, 2, 3 with modes 0, 2, 1. The journal
    // goes first: if it throws, the store still names the previous level and its count is
    // unchanged.
    AStockage.FJournal.OuvrirNiveau();
    AStockage.FCourante = this;
    ++AStockage.FNombreOuvertes;
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() = default;

// The level already holds the store's current place here, so a transaction opened by a subscriber
// to the start event nests inside it.
void TTransactionBaseMemoire::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    // Only once the object is counted can a subscriber take a reference to it.
    Publier(evtTransactionDebut);
}

void TTransactionBaseMemoire::Destroy() {
    if (FOuverte) {
        // A release never throws: what goes wrong here is only reported.
        try {
            Signaler(TexteOubliFermetureTransaction(static_cast<ITransactionBase *>(this)));
            Terminer(false);
        } catch (...) {}
    }
    FInfos.clear();
    TObjetInterfacable::Destroy();
}

void TTransactionBaseMemoire::Signaler(const QString &ATexte) {
    TracerChaine(FStockage->Traceur(), ATexte);
    JournaliserException(QStringLiteral("Transaction"), ATexte);
}

// The new level goes under the store's innermost open one, even when that is not this level.
TPtr<ITransactionBase> TTransactionBaseMemoire::DebuterTransaction(bool AFlag) {
    return FStockage->DebuterTransaction(AFlag);
}

void TTransactionBaseMemoire::AjouterInfosTransactionSupplementaire(
    std::unique_ptr<TInfosTransactionSupplementaire> AInfos) {
    if (AInfos) FInfos.push_back(std::move(AInfos));
}

// With duplicate names the first one added is found. The level keeps ownership, and the pointer is
// valid only until the close frees the informations.
TInfosTransactionSupplementaire *
TTransactionBaseMemoire::TrouverInfosTransactionSupplementaire(const QString &ANom) {
    for (const auto &i : FInfos)
        if (i->FNom == ANom) return i.get();
    return nullptr;
}

bool TTransactionBaseMemoire::FermerOublis() {
    if (FStockage->FCourante == this) return false;
    Signaler(TexteOubliFermetureTransaction(static_cast<ITransactionBase *>(this)));
    std::exception_ptr erreur;
    // Each Terminer moves FCourante one level outwards even when it throws, so the loop advances.
    // With levels 1, 2, 3 open, a Commit on 1 rolls back 3, then 2, and 1 follows after the loop.
    while (FStockage->FCourante && FStockage->FCourante != this) {
        try {
            FStockage->FCourante->Terminer(false);
        } catch (...) {
            if (!erreur) erreur = std::current_exception();
        }
    }
    Terminer(false);
    // Leaves before the answer true, so the caller gets the inner failure in place of
    // GestionOubliFinTransaction.
    if (erreur) std::rethrow_exception(erreur);
    return true;
}

void TTransactionBaseMemoire::Commit() {
    // A level already closed ignores the call, so a handler may call Rollback after a Commit that
    // raised.
    if (!FOuverte) return;
    if (FermerOublis()) throw Exception(QStringLiteral("GestionOubliFinTransaction"));
    Terminer(true);
}

void TTransactionBaseMemoire::Rollback() {
    if (!FOuverte) return;
    if (FermerOublis()) throw Exception(QStringLiteral("GestionOubliFinTransaction"));
    Terminer(false);
}

void TTransactionBaseMemoire::Terminer(bool ACommit) {
    // This level is closed whatever a participant, a listener or an information does;
    // the first failure is raised once all of them have run.
    FOuverte = false;
    std::exception_ptr erreur;
    auto executer = [&erreur](auto &&AEtape) {
        try {
            AEtape();
        } catch (...) {
            if (!erreur) erreur = std::current_exception();
        }
    };
    TJournalTransactions &journal = FStockage->FJournal;
    executer([&] { ACommit ? journal.CommitNiveau() : journal.RollbackNiveau(); });
    // Moved before the event and the informations run, so a transaction opened by one of them
    // nests under the enclosing level and not under this closed one.
    FStockage->FCourante = FEnglobante.get();
    --FStockage->FNombreOuvertes;
    executer([&] { Publier(ACommit ? evtTransactionCommit : evtTransactionRollback); });
    const auto mode = TypeCasSimuRollback(FMode);
    // An information must not add another to this level while it runs: growing the vector would
    // invalidate the loop.
    for (const auto &i : FInfos) executer([&] { ACommit ? i->Commit() : i->Rollback(mode); });
    FInfos.clear();
    if (erreur) std::rethrow_exception(erreur);
}

void TTransactionBaseMemoire::Publier(TypeEvenementTransaction AEvenement) {
    const auto invocateur =
        GetInvocateurMethode<TNotifEvenementTransaction>(*FStockage->GetGestionnaireInvocateurs());
    if (invocateur->NombreAbonnes() == 0) return;
    const TEvenementTransaction evenement{this, AEvenement, FNiveau};
    invocateur->Invocateur()(evenement);
}
