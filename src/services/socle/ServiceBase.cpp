/*
 * Gives services the checks and transactions they share when they change rows. TGardeTransaction
 * ends its transaction by commit or rollback, and its destructor rolls back one still open when a
 * scope is left early. AppliquerSurTableau tries the whole array at once, then falls back to one
 * element at a time, with guards nested so that each attempt can be undone separately.
 * ParcourirTableau runs a similar recording loop but opens no transaction itself.
 */
#include "services/socle/ServiceBase.h"

#include "services/socle/ResultatBase.h"

#include "data/base/BaseXi.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/references/XiClientServeur.h"

// --- TServiceBase ---

TServiceBase::TServiceBase(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceInvocable(AListeProxies), FBase(ABase) {}

void TServiceBase::VerifierArticleModifiable(const TCustomXi *ATable, uint32_t ANumero) {
    // Existence comes first, so that EstModifiable is put only to a number that passed that check.
    ATable->VerifierExistence(ANumero, false);
    if (!ATable->EstModifiable(ANumero)) RefuserArticleParDefaut(ATable);
}

void TServiceBase::VerifierArticleSupprimable(const TCustomXi *ATable, uint32_t ANumero) {
    ATable->VerifierExistence(ANumero, false);
    if (!ATable->EstSupprimable(ANumero)) RefuserArticleParDefaut(ATable);
}

void TServiceBase::RefuserArticleParDefaut(const TCustomXi *ATable) {
    // The exception the result makes: an error that is no cancellation, an EResultat.
    throw EResultat(CreerResultat<TResultatBaseArticleParDefaut>(ATable));
}

// --- TGardeTransaction ---

TGardeTransaction::TGardeTransaction(TBaseXi &ABase, bool AFlag)
    : FTransaction(ABase.DebuterTransaction(AFlag)) {}

TGardeTransaction::~TGardeTransaction() {
    if (!FTransaction || !FTransaction->EstOuverte()) return;
    // Reached while an exception passes: the caller gets that exception, not a refusal of
    // the rollback.
    try {
        // An exception that left a destructor during unwinding would end the program.
        FTransaction->Rollback();
    } catch (...) {}
}

void TGardeTransaction::Valider() {
    // The member is emptied before the commit, so if Commit raises the destructor does not touch
    // the transaction again, and a second call does nothing.
    const TPtr<ITransactionBase> t = std::exchange(FTransaction, {});
    if (t) t->Commit();
}

void TGardeTransaction::Annuler() {
    const TPtr<ITransactionBase> t = std::exchange(FTransaction, {});
    if (t) t->Rollback();
}

void TGardeTransaction::Terminer(const TPtr<IResultat> &AResultat) {
    // Only an error rolls back: nil commits, and so does a cancellation that is not an error.
    if (AResultat && AResultat->EstErreur())
        Annuler();
    else
        Valider();
}

// --- TServiceBaseTransactionnel ---

TPtr<ITransactionBase> TServiceBaseTransactionnel::OuvrirTransaction(bool AFlag) {
    return BaseXi()->DebuterTransaction(AFlag);
}

void TServiceBaseTransactionnel::TerminerTransaction(const TPtr<ITransactionBase> &ATransaction,
                                                     const TPtr<IResultat> &AResultat) {
    if (!ATransaction) return;
    if (AResultat && AResultat->EstErreur())
        ATransaction->Rollback();
    else
        ATransaction->Commit();
}

TPtr<IResultat> TServiceBaseTransactionnel::AppliquerSurTableau(const TOperationTableau &AOperation,
                                                                std::span<const uint32_t> ANumeros,
                                                                TypeOptionOperationTableau AOption,
                                                                TXiClientServeur_ *ATable) {
    TBaseXi &base = *BaseXi();
    bool reussi = false;
    // The whole-array attempt runs in a level of its own: when it raises after changing some
    // elements, those changes go, and the element-by-element run starts from the base as it
    // was (an element it deleted would otherwise be reported missing, a creation made twice).
    try {
        TGardeTransaction essai(base);
        AOperation(ANumeros);
        essai.Valider();
        reussi = true;
    } catch (...) {
        // An ordinary failure is dropped here, since the run below can meet it again and tie it to
        // a number.
        RelancerSiGrave();
    }
    std::optional<TGardeTransaction> transaction;
    // Encloses all the elements in this mode. For {4, 7, 9} with 7 failing, EnregistrerException
    // raises, the destructor rolls back 4 as well and 9 is not tried; in the other modes 4 and 9
    // stay and 7 is listed as failed.
    if (!reussi && AOption == OOT_AnnulerSiErreur) transaction.emplace(base);
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatSuppressionTableauPartielle(false);
    partiel->DefinirTable(ATable);
    if (reussi) {
        partiel->AjouterSucces(int32_t(ANumeros.size()));
    } else {
        for (const uint32_t numero : ANumeros) {
            try {
                // An element that fails leaves no half-made change either.
                TGardeTransaction element(base);
                // The span covers the loop variable alone, so AOperation must not keep it after it
                // returns.
                AOperation(std::span<const uint32_t>(&numero, 1));
                element.Valider();
                // Counted after Valider, so a commit that raises makes the element a failure
                // instead.
                partiel->AjouterSucces(1);
            } catch (const Exception &e) {
                if (e.EstGraveNePasIgnorer()) throw;
                // In OOT_AnnulerSiErreur a failure raises the partial result's exception.
                partiel->EnregistrerException(e, numero, AOption);
            }
        }
    }
    TPtr<IResultat> r = partiel->ResultatFinal(AOption);
    if (transaction) transaction->Valider();
    return r;
}

TPtr<IResultat> TServiceBaseTransactionnel::AppliquerSurTableau(
    const TOperationTableauBool &AOperation, std::span<const uint32_t> ANumeros, bool ABooleen,
    TypeOptionOperationTableau AOption, TXiClientServeur_ *ATable) {
    return AppliquerSurTableau(
        [&](std::span<const uint32_t> ATableau) { AOperation(ATableau, ABooleen); }, ANumeros,
        AOption, ATable);
}

TPtr<IResultat> TServiceBaseTransactionnel::ParcourirTableau(
    const std::function<void(uint32_t)> &AElement, std::span<const uint32_t> ANumeros,
    TypeOptionOperationTableau AOption, const TPtr<IEditionResultatOperationTableau> &APartiel,
    TXiClientServeur_ *ATable, bool ACompterSucces) {
    APartiel->DefinirTable(ATable);
    for (const uint32_t numero : ANumeros) {
        try {
            AElement(numero);
            // ACompterSucces set to false suits an AElement that records its own result; counting
            // here too would give 2 for one element.
            if (ACompterSucces) APartiel->AjouterSucces(1);
        } catch (const Exception &e) {
            if (e.EstGraveNePasIgnorer()) throw;
            // In OOT_AnnulerSiErreur an error raises from here and ends the loop; elements already
            // done are not undone by this method, so that takes a transaction held by the caller.
            APartiel->EnregistrerException(e, numero, AOption);
        }
    }
    return APartiel->ResultatFinal(AOption);
}
