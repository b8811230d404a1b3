#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

// What an import calls around its work.
#define TAV_METHODES_IServiceGestionImportation(METHODE)                                           \
    METHODE(void, VerouillerLeVerificateur)                                                        \
    METHODE(void, DeverouillerLeVerificateur)                                                      \
    METHODE(void, SupprimerLesArticlesOrphelins)
TAV_INTERFACE_DECRITE(IServiceGestionImportation, IInterface,
                      "{93B0E6D2-47A1-4C8F-B5D9-0E2C61F7A48B}",
                      TAV_METHODES_IServiceGestionImportation)

class TServiceGestionImportation : public TServiceDizudo, public IServiceGestionImportation {
    TAV_INTERFACES(TServiceGestionImportation, TServiceDizudo, IServiceGestionImportation)
    TAV_CLASSE(TServiceGestionImportation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The verifier has no lock of its own: both do nothing.
    void VerouillerLeVerificateur() override {}
    void DeverouillerLeVerificateur() override {}
    // The base's own clean-up (its failure ends the call), then the orphan progression
    // folders, course contents, work to do and medical files, each through its service: one
    // that cannot be deleted stays and the others still go.
    void SupprimerLesArticlesOrphelins() override;

protected:
    void DefinirProxies() override;
};
