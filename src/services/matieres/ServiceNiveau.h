#pragma once

// The levels: the level of the classes without a designated one, which the making of a class
// needs. The other operations of the interface come with the whole level service.

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>

class TServiceNiveau : public TServiceDizudo, public IServiceNiveau {
    TAV_INTERFACES(TServiceNiveau, TServiceDizudo, IServiceNiveau)
    TAV_CLASSE(TServiceNiveau, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The level marked "Non désigné"; else a level of that label (exact first, then with case
    // and accents ignored), given back the label and the mark; else a new one.
    void ChercherOuCreerNonDesigne(uint32_t &ANumeroCree) override;

protected:
    void DefinirProxies() override;
};
