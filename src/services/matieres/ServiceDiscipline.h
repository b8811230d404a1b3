#pragma once

// The disciplines: the creation that the making of a base from an InfoBase document needs.
// The other operations of the interface come with the whole discipline service.

#include "services/socle/ServiceDizudo.h"

#include "school/personnels/Discipline.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// CreerSurModele creates the row given whole, with no check of its own; the table refuses a
// name that exists.
#define TAV_METHODES_IServiceDiscipline(METHODE)                                                   \
    METHODE(void, CreerSurModele, (VAR, TypeDiscipline, ADiscipline),                              \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceDiscipline, IInterface, "{58C09AD4-CDAA-4BE3-B174-D9C2AB1775FD}",
                      TAV_METHODES_IServiceDiscipline)

class TServiceDiscipline : public TServiceDizudo, public IServiceDiscipline {
    TAV_INTERFACES(TServiceDiscipline, TServiceDizudo, IServiceDiscipline)
    TAV_CLASSE(TServiceDiscipline, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeDiscipline &ADiscipline, uint32_t &ANumeroCree) override;

protected:
    void DefinirProxies() override;
};
