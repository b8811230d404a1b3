#pragma once

#include "calc/violations/GestionViolations.h"
#include "data/base/BaseXi.h"
#include "data/transactions/TransactionBase.h"

#include <cstdint>
#include <memory>
#include <set>

class TBaseViVur;

// The base's violation table's class on private rows: never attached to the base's file form
// nor to a server. Its rows take fresh identifiers, so the identifier look-up never meets two.
class TXiViolationLocale : public TXiViolation {
public:
    using TXiViolation::TXiViolation;
};
class TXiRelationViolationCoursLocale : public TXiRelationViolationCours {
public:
    using TXiRelationViolationCours::TXiRelationViolationCours;
};

// A violation manager on private tables, to simulate the pose of a course and walk the
// violations that would follow without touching the base. It evaluates with the base's
// registered annual set (shared, not owned); a failed write raises to the caller.
class TGestionViolationsTmp : public TGestionViolations {
public:
    explicit TGestionViolationsTmp(TBaseViVur &ABase);
    ~TGestionViolationsTmp() override;

    // Both local tables emptied, between two simulations.
    void ViderXis();

    // Made only when neither table exists.
    void InitialiserXis() override;
    void FinaliserXis() override;
    uint32_t CreerViolation(const TypeViolation &AViolation) override;
    bool ModifierViolation(uint32_t ANumero, const TypeViolation &AViolation) override;
    // A number that no longer exists changes nothing and answers false.
    bool SupprimerViolation(uint32_t ANumero) override;
    uint32_t CreerRelationViolationCours(const TypeRelationViolationCours &ARelation) override;
    bool ModifierRelationViolationCours(uint32_t ANumero,
                                        const TypeRelationViolationCours &ARelation) override;
    bool SupprimerRelationViolationCours(uint32_t ANumero) override;

private:
    std::unique_ptr<TXiViolationLocale> FViolationsLocales;
    std::unique_ptr<TXiRelationViolationCoursLocale> FRelationsLocales;
};

// What a base transaction records of the base's violation manager when it starts. The rows
// themselves are base rows written through the violation service: the transaction restores
// them, so a rollback restores nothing here.
class TInfosRollbackGestionViolations : public TInfosTransactionSupplementaire {
public:
    explicit TInfosRollbackGestionViolations(TBaseViVur &ABase);
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

    bool OldRetenirViolationsPotentielles() const { return FOldRetenirViolationsPotentielles; }
    int32_t OldEnCoursMajDJ() const { return FOldEnCoursMajDJ; }
    const std::set<uint32_t> &OldCoursDejaRevusSiRepasTouche() const {
        return FOldCoursDejaRevusSiRepasTouche;
    }
    bool OldAvecViolationsForcees() const { return FOldAvecViolationsForcees; }

private:
    TBaseViVur &FBase;
    bool FOldRetenirViolationsPotentielles = false;
    int32_t FOldEnCoursMajDJ = 0;
    std::set<uint32_t> FOldCoursDejaRevusSiRepasTouche;
    bool FOldAvecViolationsForcees = false;
};

// The provider the base's transactions call at each level they open.
TFournisseurInfosTransaction FournisseurInfosRollbackGestionViolations(TBaseViVur &ABase);
