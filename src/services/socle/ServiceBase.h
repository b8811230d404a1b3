#pragma once

#include "services/socle/ResultatOperationTableau.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "data/transactions/TransactionBase.h"

#include "core/services/Resultat.h"
#include "core/services/ServiceInvocable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class TBaseXi;
class TCustomXi;
class TXiClientServeur_;

// A service bound to one base (not owned), with the row checks every write makes first.
class TServiceBase : public TServiceInvocable {
    TAV_CLASSE(TServiceBase, TServiceInvocable)
public:
    TServiceBase(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    TBaseXi *BaseXi() const { return FBase; }

protected:
    // The row must exist (0 is refused: EExceptionArticleInexistant) and the table accept
    // its change; a table that refuses raises the EResultat of a
    // TResultatBaseArticleParDefaut, "Le traitement n'est pas autorisé sur un article par
    // défaut".
    static void VerifierArticleModifiable(const TCustomXi *ATable, uint32_t ANumero);
    static void VerifierArticleSupprimable(const TCustomXi *ATable, uint32_t ANumero);
    [[noreturn]] static void RefuserArticleParDefaut(const TCustomXi *ATable);
    // One read (a missing row raises EExceptionArticleInexistant), AChanger on the record, one
    // write: the single-field change of every service.
    template <class X, class F>
    static void ModifierArticle(X &ATable, uint32_t ANumero, F AChanger) {
        auto r = ATable.GetExistant(ANumero);
        AChanger(r);
        ATable.Modifier(ANumero, r);
    }

private:
    TBaseXi *FBase;
};

// One transaction level of an operation: open, write, Valider; a level still open when the
// guard goes (an exception passing) is rolled back. No service writes that finally block by
// hand.
class TGardeTransaction {
public:
    explicit TGardeTransaction(TBaseXi &ABase, bool AFlag = false);
    explicit TGardeTransaction(TPtr<ITransactionBase> ATransaction)
        : FTransaction(std::move(ATransaction)) {}
    TGardeTransaction(const TGardeTransaction &) = delete;
    TGardeTransaction &operator=(const TGardeTransaction &) = delete;
    ~TGardeTransaction();

    // Commits and lets the level go.
    void Valider();
    // Rolls back and lets the level go.
    void Annuler();
    // Rolls back for an error result, commits for any other (nil, a cancellation).
    void Terminer(const TPtr<IResultat> &AResultat);
    const TPtr<ITransactionBase> &Transaction() const { return FTransaction; }

private:
    TPtr<ITransactionBase> FTransaction;
};

// Adds transactions on the base and the operations over arrays of row numbers.
class TServiceBaseTransactionnel : public TServiceBase {
    TAV_CLASSE(TServiceBaseTransactionnel, TServiceBase)
public:
    using TServiceBase::TServiceBase;

    using TOperationTableau = std::function<void(std::span<const uint32_t>)>;
    using TOperationTableauBool = std::function<void(std::span<const uint32_t>, bool)>;

protected:
    // A level nested in the base's current one (TBaseXi::DebuterTransaction).
    TPtr<ITransactionBase> OuvrirTransaction(bool AFlag = true);
    // Nothing without a transaction; a rollback for an error result; a commit otherwise.
    static void TerminerTransaction(const TPtr<ITransactionBase> &ATransaction,
                                    const TPtr<IResultat> &AResultat);

    // Runs AOperation on the whole array, then, when that raised, element by element: the
    // partial result of the deletions (missing rows not tolerated) counts the successes and
    // records each failing element with its own result. OOT_AnnulerSiErreur raises the
    // partial result's exception at the first failure, nothing of the operation staying.
    // Answers the partial result's final form for AOption. Each attempt runs in a level of
    // its own, rolled back when it raises, so an attempt that fails leaves no trace.
    TPtr<IResultat> AppliquerSurTableau(const TOperationTableau &AOperation,
                                        std::span<const uint32_t> ANumeros,
                                        TypeOptionOperationTableau AOption,
                                        TXiClientServeur_ *ATable);
    // Runs AElement on each number in order, outside any transaction of its own: a success
    // counts one (none without ACompterSucces), what an element raises goes to APartiel with
    // AOption (in OOT_AnnulerSiErreur APartiel then raises its own exception, the elements done
    // before staying done unless the caller rolls back). Answers APartiel's final form.
    static TPtr<IResultat> ParcourirTableau(const std::function<void(uint32_t)> &AElement,
                                            std::span<const uint32_t> ANumeros,
                                            TypeOptionOperationTableau AOption,
                                            const TPtr<IEditionResultatOperationTableau> &APartiel,
                                            TXiClientServeur_ *ATable, bool ACompterSucces = true);
    TPtr<IResultat> AppliquerSurTableau(const TOperationTableauBool &AOperation,
                                        std::span<const uint32_t> ANumeros, bool ABooleen,
                                        TypeOptionOperationTableau AOption,
                                        TXiClientServeur_ *ATable);
};
