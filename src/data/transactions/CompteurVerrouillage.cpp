/*
 * Counts nested locks, collects work to be done later, and builds the informations that put both
 * back when a transaction level rolls back. IncCompteur moves a count and answers whether the lock
 * is still held, while the two getters hand over the collected work and empty it. An information
 * copies the state when it is created, so it must be created before the changes it is to undo.
 */
#include "data/transactions/CompteurVerrouillage.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <exception>

TAV_RESSOURCE(CompteurVerrouillage, RS_RelacheSansPrise_S,
              "Le verrou \"%s\" a été relâché plus de fois qu'il n'a été pris.")

void TGestionCompteurVerrouillage::SurChangementCompteur(int32_t, const void *) {}

// The information keeps a bare pointer to this counter, which must outlive it.
std::unique_ptr<TInfosTransactionSupplementaire>
TGestionCompteurVerrouillage::CreateInfosRollback() {
    return std::make_unique<TInfosRollbackCompteurVerrouillageSimple>(*this);
}

bool TGestionCompteurVerrouillage::IncCompteur(int32_t ADelta, const void *AContexte) {
    if (ADelta == 0) return EstVerrouille();
    // The sum is made in 64 bits so that it cannot overflow, then held between 0 and INT32_MAX. A
    // count of 1 with a delta of -3 gives -2, stored as 0.
    const int64_t compte = int64_t(FCompteur) + ADelta;
    FCompteur = compte < 0 ? 0 : int32_t(std::min<int64_t>(compte, INT32_MAX));
    // The hook receives the delta asked for, -3 in that case, not the change applied, and it runs
    // before the exception is raised.
    SurChangementCompteur(ADelta, AContexte);
    // A release that was never taken: its caller must not carry the collected work out again,
    // so it is told by an exception rather than by false. While an exception is already
    // passing (a release in a destructor), the count stays at 0 and the answer is false.
    if (compte < 0 && std::uncaught_exceptions() == 0)
        throw EInvalidOp(Format(
            ChargerChaineRessourceTraduite(CompteurVerrouillage_RS_RelacheSansPrise_S), FDebug));
    return EstVerrouille();
}

// Only EInvalidOp is absorbed: another exception leaving an override of SurChangementCompteur
// would end the program, since this method is noexcept.
void TGestionCompteurVerrouillage::RelacherDepuisDestructeur() noexcept {
    try {
        IncCompteur(-1);
    } catch (const EInvalidOp &) {}
}

void TInfosRollbackCompteurVerrouillageSimple::Rollback(TypeCasSimuRollback) {
    FCompteurPere->FCompteur = FValeur;
}

TInfosRollbackDomaineMajAnnulations::TInfosRollbackDomaineMajAnnulations(
    TCompteursVerrouillagesDizudo &ACible)
    : FDomaine(ACible.FDomaineMajAnnulations), FCible(&ACible) {}

void TInfosRollbackDomaineMajAnnulations::Rollback(TypeCasSimuRollback) {
    FCible->FDomaineMajAnnulations = FDomaine;
}

TCompteursVerrouillagesDizudo::TCompteursVerrouillagesDizudo() : TObjetInterfacable(false) {}

// A second call without a new addition in between answers an empty domain.
TypeDomaine TCompteursVerrouillagesDizudo::GetDomaineMajAnnulations() {
    const TypeDomaine d = FDomaineMajAnnulations;
    FDomaineMajAnnulations = TypeDomaine();
    return d;
}

TCardinalDynArray TCompteursVerrouillagesDizudo::GetNumerosSessionConseil() {
    TCardinalDynArray r;
    r.reserve(FNumerosSessionConseil.Count());
    for (int32_t i = 0; i < FNumerosSessionConseil.Count(); ++i)
        r.append(FNumerosSessionConseil.GetVal(i));
    FNumerosSessionConseil.Clear();
    return r;
}

std::array<std::unique_ptr<TInfosTransactionSupplementaire>, 4>
TCompteursVerrouillagesDizudo::CreateInfosRollback() {
    return {FPourCompactageCours.CreateInfosRollback(), FPourMajAnnulations.CreateInfosRollback(),
            std::make_unique<TInfosRollbackDomaineMajAnnulations>(*this),
            FPourMaintienCoursCoEnseignement.CreateInfosRollback()};
}

std::unique_ptr<TInfosTransactionSupplementaire>
TCompteursVerrouillagesDizudo::CreateInfoRollbackGroupee() {
    return std::make_unique<TInfosRollbackCompteursDizudo>(*this);
}

void TInfosRollbackCompteursDizudo::Rollback(TypeCasSimuRollback AEtaitSimulation) {
    for (const auto &i : FInfos) i->Rollback(AEtaitSimulation);
    // The four informations do not cover the session numbers, so they are put back here, replacing
    // those collected since the copy.
    FCible->FNumerosSessionConseil = FNumerosSessionConseil;
}

void TInfosRollbackCompteursDizudo::Commit() {
    for (const auto &i : FInfos) i->Commit();
    TInfosTransactionSupplementaire::Commit();
}
