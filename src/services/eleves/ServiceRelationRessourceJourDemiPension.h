#pragma once

// The half-board days of resources: one row per resource and cycle day.

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

class TServiceRelationRessourceJourDemiPension : public TServiceDizudo,
                                                 public IServiceRelationRessourceJourDemiPension {
    TAV_INTERFACES(TServiceRelationRessourceJourDemiPension, TServiceDizudo,
                   IServiceRelationRessourceJourDemiPension)
    TAV_CLASSE(TServiceRelationRessourceJourDemiPension, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A day that half-board does not concern is refused (TResultatBaseModificationImpossible)
    // and nothing is created. No look for the pair first: the table's unique index refuses it.
    void Creer(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
               uint32_t ANumeroJourDeCycle, uint32_t &ANumeroCree) override;
    // Each row must be deletable; under OOT_AnnulerSiErreur within one transaction.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
