#pragma once

#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>
#include <span>

// The naming of the pupil groups of courses, forwarded to the direct service with the API
// events held as one block, and its dry run.
// The direct service's two operations, then the dry run.
#define TAV_METHODES_IServiceHabillageCours(METHODE)                                               \
    TAV_METHODES_IServiceHabillageCoursDirect(METHODE)                                             \
        METHODE(TypeRefusNommageGroupeCours, TesterNommerGroupes, (OUVERT, uint32_t, AListeCours), \
                (CONST, TypeDomaine, ADomaine))
TAV_INTERFACE_DECRITE(IServiceHabillageCours, IInterface, "{328CB2CD-119E-45C4-A0B2-27199E9F47D7}",
                      TAV_METHODES_IServiceHabillageCours)

// In process only (a local proxy).
class TAPIHabillageCours : public TServiceDizudo, public IServiceHabillageCours {
    TAV_INTERFACES(TAPIHabillageCours, TServiceDizudo, IServiceHabillageCours)
    TAV_CLASSE(TAPIHabillageCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    TypeCodeRefusNommageGroupeCours NommerGroupe(uint32_t ANumeroCours, bool AGenerationAutomatique,
                                                 const QString &ANom, const TypeDomaine &ADomaine,
                                                 bool APourTav, bool APourTest,
                                                 std::span<const uint32_t> AGroupesTraites,
                                                 uint32_t &ANumeroGroupe) override;
    // APourTest is passed on as the caller gives it.
    TypeRefusNommageGroupeCours NommerGroupes(std::span<const uint32_t> AListeCours,
                                              bool AGenerationAutomatique, const QString &ANom,
                                              const TypeDomaine &ADomaine, bool APourTav,
                                              bool APourTest,
                                              TCardinalDynArray &ANumerosGroupe) override;
    // A real naming, always rolled back: its refusals, nothing of it left in the base.
    TypeRefusNommageGroupeCours TesterNommerGroupes(std::span<const uint32_t> AListeCours,
                                                    const TypeDomaine &ADomaine) override;

protected:
    void DefinirProxies() override;
};
