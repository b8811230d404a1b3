#include "data/transactions/CompteurVerrouillage.h"

void TGestionCompteurVerrouillage::SurChangementCompteur(int32_t, const void *) {}

std::unique_ptr<TInfosTransactionSupplementaire>
TGestionCompteurVerrouillage::CreateInfosRollback() {
    return std::make_unique<TInfosRollbackCompteurVerrouillageSimple>(*this);
}

bool TGestionCompteurVerrouillage::IncCompteur(int32_t ADelta, const void *AContexte) {
    if (ADelta != 0) {
        FCompteur += ADelta;
        if (FCompteur < 0) FCompteur = 0;
        SurChangementCompteur(ADelta, AContexte);
    }
    return EstVerrouille();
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
    FCible->FNumerosSessionConseil = FNumerosSessionConseil;
}

void TInfosRollbackCompteursDizudo::Commit() {
    for (const auto &i : FInfos) i->Commit();
    TInfosTransactionSupplementaire::Commit();
}
