#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ConstructionRelationsClasseMatiere.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The shape of every service, at its smallest: one described interface whose row number is
// bound to its table, published through a generic proxy (mask 8202), and an interface that
// a lower layer declares, published through a local proxy.
#define TAV_METHODES_IServiceExempleEssai(METHODE)                                                 \
    METHODE(void, Renommer, (ENTREE, uint32_t, ANumeroSalle), (CONST, QString, ANom))
TAV_INTERFACE_DECRITE(IServiceExempleEssai, IInterface, "{3F6B2D84-71C5-4E09-A2B8-9D04E6C1F357}",
                      TAV_METHODES_IServiceExempleEssai)

class TServiceExempleEssai : public TServiceDizudo,
                             public IServiceExempleEssai,
                             public IConstructionRelationsClasseMatiere {
    TAV_INTERFACES(TServiceExempleEssai, TServiceDizudo, IServiceExempleEssai,
                   IConstructionRelationsClasseMatiere)
    TAV_CLASSE(TServiceExempleEssai, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Renommer(uint32_t ANumeroSalle, const QString &ANom) override;
    void Construire(uint32_t AClasse, const TCardinalDynArray &AMatieres) override;

    int32_t Constructions = 0;

protected:
    void DefinirProxies() override;
};
