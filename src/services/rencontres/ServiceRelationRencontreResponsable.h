/*
 * Declares the service through which callers create, re-point and delete the links between
 * meetings and guardians, by row or by list.
 */
#pragma once

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/socle/ServiceDizudo.h"

// The guardians met at each meeting.
class TServiceRelationRencontreResponsable : public TServiceDizudo,
                                             public IServiceRelationRencontreResponsable {
    TAV_INTERFACES(TServiceRelationRencontreResponsable, TServiceDizudo,
                   IServiceRelationRencontreResponsable)
    TAV_CLASSE(TServiceRelationRencontreResponsable, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree receives the number of the new link row, not that of the meeting.
    void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
               uint32_t &ANumeroCree) override;
    // Guardian 0 accepted; written even when unchanged.
    void ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable,
                             uint32_t ANumeroResponsable) override;
    // Takes the number of the link row; the meeting itself stays.
    void Supprimer(uint32_t ANumeroRelationRencontreResponsable) override;
    // AOption is passed on to the shared array routine.
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsRencontreResponsable,
                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
