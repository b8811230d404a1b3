#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/transactions/TransactionBase.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// A nesting lock: taken with +1, released with -1; never below 0. Counters never fail,
// run on the base's thread without locks and are not stored.
class TGestionCompteurVerrouillage {
public:
    explicit TGestionCompteurVerrouillage(const QString &ADebug = QString()) : FDebug(ADebug) {}
    TGestionCompteurVerrouillage(const TGestionCompteurVerrouillage &) = delete;
    TGestionCompteurVerrouillage &operator=(const TGestionCompteurVerrouillage &) = delete;
    virtual ~TGestionCompteurVerrouillage() = default;

    // Runs after every change of the count; AContexte is the caller's and passed on only.
    virtual void SurChangementCompteur(int32_t ADelta, const void *AContexte);
    // Back to 0 without the hook.
    virtual void Reinitialiser() { FCompteur = 0; }
    // A rollback information that gives the counter back its present value; owned by
    // the caller.
    virtual std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback();

    // A delta of 0 changes nothing and calls no hook. The answer is EstVerrouille().
    bool IncCompteur(int32_t ADelta, const void *AContexte = nullptr);
    // The release of a guard's destructor: a release never taken (a rollback gave the
    // count back in the guard's scope) leaves the count at 0 and does not throw.
    void RelacherDepuisDestructeur() noexcept;
    bool EstVerrouille() const { return FCompteur > 0; }
    int32_t Compteur() const { return FCompteur; }
    const QString &Debug() const { return FDebug; }

    int32_t FCompteur = 0;
    QString FDebug;
};

// Restores a counter's value, directly (without the hook).
class TInfosRollbackCompteurVerrouillageSimple : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackCompteurVerrouillageSimple(TGestionCompteurVerrouillage &ACompteur)
        : FCompteurPere(&ACompteur), FValeur(ACompteur.FCompteur) {}
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

    TGestionCompteurVerrouillage *FCompteurPere;
    int32_t FValeur;
};

class TCompteursVerrouillagesDizudo;

// Restores the domain of weeks that the cancellation update still has to process.
class TInfosRollbackDomaineMajAnnulations : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackDomaineMajAnnulations(TCompteursVerrouillagesDizudo &ACible);
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

    TypeDomaine FDomaine;
    TCompteursVerrouillagesDizudo *FCible;
};

// The school base's three locks and the work they collect while taken. One per base,
// registered in its object dictionary under its class. The council session numbers follow
// the base's levels through the grouped information only (CreateInfoRollbackGroupee), so a
// treatment that took them and then failed gives them back.
class TCompteursVerrouillagesDizudo : public TObjetInterfacable {
    TAV_CLASSE(TCompteursVerrouillagesDizudo, TObjetInterfacable)
public:
    TCompteursVerrouillagesDizudo();

    void AjouterDomaineMajAnnulations(TypeDomaine ADomaine) {
        FDomaineMajAnnulations.Valeur |= ADomaine.Valeur;
    }
    // The collected domain, which is emptied.
    TypeDomaine GetDomaineMajAnnulations();
    void AjouterNumeroSessionConseil(uint32_t ANumero) { FNumerosSessionConseil.Add(ANumero); }
    // The collected numbers in ascending order, which are emptied.
    TCardinalDynArray GetNumerosSessionConseil();
    // Compaction, cancellations, domain, co-teaching, in that order.
    std::array<std::unique_ptr<TInfosTransactionSupplementaire>, 4> CreateInfosRollback();
    // The four as one information, told in the same order: what a level of the base gets.
    std::unique_ptr<TInfosTransactionSupplementaire> CreateInfoRollbackGroupee();

    TGestionCompteurVerrouillage FPourCompactageCours{QStringLiteral("compactage")};
    TGestionCompteurVerrouillage FPourMajAnnulations{QStringLiteral("annulation")};
    TGestionCompteurVerrouillage FPourMaintienCoursCoEnseignement{QStringLiteral("CoEnseignement")};
    TypeDomaine FDomaineMajAnnulations;
    TypeEnsembleCardinal FNumerosSessionConseil;
};

// The counters' four informations as one.
class TInfosRollbackCompteursDizudo : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackCompteursDizudo(TCompteursVerrouillagesDizudo &ACompteurs)
        : FInfos(ACompteurs.CreateInfosRollback()), FCible(&ACompteurs),
          FNumerosSessionConseil(ACompteurs.FNumerosSessionConseil) {}
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;
    void Commit() override;

private:
    std::array<std::unique_ptr<TInfosTransactionSupplementaire>, 4> FInfos;
    TCompteursVerrouillagesDizudo *FCible;
    TypeEnsembleCardinal FNumerosSessionConseil;
};
