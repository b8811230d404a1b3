#pragma once

#include "services/contrats/ServiceClasse.h"
#include "services/socle/ServiceDizudo.h"

// The class-history rows: a class known only by its name and level, under which the history
// of a class that is not (or no longer) in the base is filed.
class TServiceClasseHistorique : public TServiceDizudo, public IServiceClasseHistorique {
    TAV_INTERFACES(TServiceClasseHistorique, TServiceDizudo, IServiceClasseHistorique)
    TAV_CLASSE(TServiceClasseHistorique, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // No check beyond the table's own.
    void Creer(const QString &ANom, uint32_t ANumeroNiveau, uint32_t &ANumeroCree) override;
    // The history rows filed under it are left as they are.
    void Supprimer(uint32_t ANumeroClasseHistorique) override;
    // No transaction: under OOT_AnnulerSiErreur the rows deleted before a failure stay deleted.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauClassesHistoriques,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
