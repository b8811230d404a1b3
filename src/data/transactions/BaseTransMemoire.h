#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "data/transactions/JournalTransactions.h"
#include "data/transactions/TransactionBase.h"

#include <memory>
#include <vector>

class TCustomTraceur;
class TTransactionBaseMemoire;

// The in-memory store of a base: the stack of open transaction levels, the undo journal
// its tables and transactional objects write to, and the invoker manager where the
// transaction events are published. It holds no reference to its transactions: a
// transaction released while open is rolled back by its own release.
class TBaseTransMemoire : public TObjetInterfacable, public IBaseTrans {
    TAV_INTERFACES(TBaseTransMemoire, TObjetInterfacable, IBaseTrans)
public:
    explicit TBaseTransMemoire(TBaseXi *ABase = nullptr);
    ~TBaseTransMemoire() override;

    TPtr<ITransactionBase> DebuterTransaction(bool AFlag) override;
    // Final: the innermost open level is FCourante alone, which parameter blocks read
    // through AdresseNiveauCourant.
    TPtr<ITransactionBase> GetTransactionCourante() final;
    void SetTransactionCourante(ITransactionBase *ATransaction) final;
    bool EstEnTransaction() override { return FNombreOuvertes > 0; }
    TGestionnaireInvocateursMultiples *GetGestionnaireInvocateurs() override;
    bool EstEnSimulation() override;
    TJournalTransactions &Journal() override { return FJournal; }

    TBaseXi *Base() const { return FBase; }
    // ABase is going: the store and its levels no longer name it.
    void OublierBase(const TBaseXi *ABase) {
        if (FBase == ABase) FBase = nullptr;
    }
    int32_t NombreTransactionsOuvertes() const { return FNombreOuvertes; }
    // Where the innermost open level (GetTransactionCourante) is kept, nil when none; valid
    // as long as the store.
    TTransactionBaseMemoire *const &AdresseNiveauCourant() const { return FCourante; }
    // The table's changes are journalled from now on.
    void AjouterTable(TCustomXi &ATable) { FJournal.AjouterTable(ATable); }
    void RetirerTable(TCustomXi &ATable) { FJournal.RetirerTable(ATable); }
    // Where a forgotten close is traced besides the exception journal; not owned, nil
    // for none.
    void SetTraceur(TCustomTraceur *ATraceur) { FTraceur = ATraceur; }
    TCustomTraceur *Traceur() const { return FTraceur; }

protected:
    // The transaction class of the store; AEnglobante is the innermost open level or nil.
    virtual TPtr<ITransactionBase> CreerTransaction(TTransactionBaseMemoire *AEnglobante,
                                                    bool AFlag);

private:
    friend class TTransactionBaseMemoire;

    TBaseXi *FBase;
    TJournalTransactions FJournal;
    TTransactionBaseMemoire *FCourante = nullptr;
    int32_t FNombreOuvertes = 0;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FGestionnaire;
    TCustomTraceur *FTraceur = nullptr;
};

// One level of a TBaseTransMemoire. The level is the enclosing one's + 1. Mode: 1 when
// the enclosing level's mode is not 0, else 2 for a simulation (flag), else 0. A nested
// level holds its enclosing one, so levels are released innermost first.
//
// Commit and Rollback first check that this is the innermost open level; when inner
// levels were left open they and this one are rolled back, the omission is traced and
// journalled, and "GestionOubliFinTransaction" is raised (a commit commits nothing then).
// Commit: the journal folds this level into the enclosing one (or makes it final), the
// commit event goes out, then each information's Commit, then the informations are freed.
// Rollback: the journal replays this level, the rollback event goes out, then each
// information's Rollback (mode), then they are freed. A level released while open is
// rolled back and reported, and the release never throws.
class TTransactionBaseMemoire : public TObjetInterfacable, public ITransactionBase {
    TAV_INTERFACES(TTransactionBaseMemoire, TObjetInterfacable, ITransactionBase)
public:
    TTransactionBaseMemoire(TBaseTransMemoire &AStockage, TTransactionBaseMemoire *AEnglobante,
                            bool AFlag);
    ~TTransactionBaseMemoire() override;

    int32_t Niveau() override { return FNiveau; }
    void Rollback() override;
    void Commit() override;
    TPtr<ITransactionBase> DebuterTransaction(bool AFlag) override;
    void AjouterInfosTransactionSupplementaire(
        std::unique_ptr<TInfosTransactionSupplementaire> AInfos) override;
    TInfosTransactionSupplementaire *
    TrouverInfosTransactionSupplementaire(const QString &ANom) override;
    TBaseXi *Base() override { return FStockage->Base(); }
    bool EstOuverte() override { return FOuverte; }

    uint8_t Mode() const { return FMode; }
    TTransactionBaseMemoire *Englobante() const { return FEnglobante.get(); }
    TBaseTransMemoire &Stockage() const { return *FStockage; }

protected:
    void AfterConstruction() override;
    void Destroy() override;

private:
    // When inner levels were left open: reports it, rolls them back, then this one, and
    // answers true.
    bool FermerOublis();
    // To the store's tracer and the exception journal.
    void Signaler(const QString &ATexte);
    void Terminer(bool ACommit);
    void Publier(TypeEvenementTransaction AEvenement);

    TPtr<TBaseTransMemoire> FStockage;
    TPtr<TTransactionBaseMemoire> FEnglobante;
    int32_t FNiveau;
    uint8_t FMode;
    bool FOuverte = true;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
};

// The trace and journal text of a level closed without commit or rollback; the address
// printed is the level's ITransactionBase, as its holders see it.
QString TexteOubliFermetureTransaction(const void *ATransaction);
