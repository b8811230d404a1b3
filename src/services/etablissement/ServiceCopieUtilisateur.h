#pragma once

#include "services/socle/ServiceDizudo.h"

#include "stored/contrats/ServiceCopieUtilisateur.h"

#include <cstdint>

// The school base's copies of the users base's users, which rights precisions, course
// changes, signatures, cloud connections and staff rows name. The users base is only read.
class TServiceCopieUtilisateur : public TServiceDizudo, public IServiceCopieUtilisateur {
    TAV_INTERFACES(TServiceCopieUtilisateur, TServiceDizudo, IServiceCopieUtilisateur)
    TAV_CLASSE(TServiceCopieUtilisateur, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const QString &ANom,
                          const QString &APrenom) override;
    // The rights precisions and the staff link of the copy go to ANumeroRemplacant; the copy
    // stays.
    void TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) override;
    void AffecterCopieGroupeParDefautANumero(uint32_t ANumeroCopieUtilisateur) override;
    // With every row that names the copy as its author or holder, in one transaction.
    void Supprimer(uint32_t ANumeroCopieUtilisateur) override;
    // Matches by users-base number, then by name and first name; unmatched copies are
    // detached.
    void Synchroniser() override;
    // Only with the staff option: each copy of a live user (the super-user aside) gets the
    // staff row of its name linked. A row to rename or create needs the staff service's
    // operations, which no service here offers: the operation then ends with "Service
    // IServicePersonnel absent", the links made before it staying.
    void SynchroniserPersonnel() override;

protected:
    void DefinirProxies() override;
};
