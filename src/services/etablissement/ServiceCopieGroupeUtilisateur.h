#pragma once

#include "services/socle/ServiceDizudo.h"

#include "stored/contrats/ServiceCopieGroupeUtilisateur.h"

#include <cstdint>

// The school base's copies of the users base's groups, which its rights precisions name.
// The users base is only read.
class TServiceCopieGroupeUtilisateur : public TServiceDizudo,
                                       public IServiceCopieGroupeUtilisateur {
    TAV_INTERFACES(TServiceCopieGroupeUtilisateur, TServiceDizudo, IServiceCopieGroupeUtilisateur)
    TAV_CLASSE(TServiceCopieGroupeUtilisateur, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString &ANom) override;
    // The group's users go to the default group (0) and its rights precisions go, in one
    // transaction.
    void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;
    // Renames, adopts (by name) or creates the copies of the users base's groups; a copy whose
    // group went is detached, never deleted, so the rows that name it keep it.
    void Synchroniser(bool AEtCopieUtilisateur) override;

protected:
    void DefinirProxies() override;
};
