#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include <cstdint>

// The variable-size groups of courses: the read-only analyses the course sheets, the
// component service and the resource lists ask. In process only (a local proxy).
class TServiceGestionGAEV : public TServiceDizudo, public IServiceIntegriteGAEV {
    TAV_INTERFACES(TServiceGestionGAEV, TServiceDizudo, IServiceIntegriteGAEV)
    TAV_CLASSE(TServiceGestionGAEV, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A group without component accepts anything; otherwise the component has the group's
    // variable-size state, and a variable-size group takes no second part of a class.
    bool ComposanteCompatibleAvecGroupe(uint32_t ANumeroGroupe, TypeGenreRessource AGenreComposante,
                                        uint32_t ANumeroComposante) override;

protected:
    void DefinirProxies() override;
};
