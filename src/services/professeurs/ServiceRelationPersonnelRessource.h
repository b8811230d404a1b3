#pragma once

// The links of staff members to the resources they follow: their creation, which the making
// of a class needs. The other operations of the interface come with the whole staff services.

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>

class TServiceRelationPersonnelRessource : public TServiceDizudo,
                                           public IServiceRelationPersonnelRessource {
    TAV_INTERFACES(TServiceRelationPersonnelRessource, TServiceDizudo,
                   IServiceRelationPersonnelRessource)
    TAV_CLASSE(TServiceRelationPersonnelRessource, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // No check of its own: the table refuses a staff member or resource that is no row.
    void Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource,
               uint32_t ANumeroRessource, uint32_t &ANumeroCree) override;

protected:
    void DefinirProxies() override;
};
