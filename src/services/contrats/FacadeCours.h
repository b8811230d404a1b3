#pragma once

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// The course facade, by the operations the direct course services call back through it
// (the facade itself is built later and completes this declaration).
struct IServiceCours : IInterface {
    TAV_GUID("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")
    // Unplaces the courses over ADomaine; the refusals by position.
    virtual TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours, TypeDomaine ADomaine,
                                      const TypeOptionsDeposeCours &AOptions) = 0;
    // Gives the courses the resources over ADomaine (the course-resource service's change);
    // the refusals by position.
    virtual TypeRefusMultiple AjouterRessources(const TypeDateEffet &ADateEffet,
                                                std::span<const uint32_t> AListeCours,
                                                TypeGenreRessource AGenre,
                                                std::span<const uint32_t> ARessources,
                                                TypeDomaine ADomaine) = 0;
    // Switches the violation records of the courses.
    virtual void ActiverViolations(std::span<const uint32_t> AListeCours,
                                   TypeOptionViolation AOption) = 0;

protected:
    ~IServiceCours() = default;
};

// How the week arrangements of one course move onto another.
enum TypeTransfertAmenagements : uint8_t {
    cTransfertPereVers1erFils,
    cTransfertFractionnementCompactage
};

// The direct substitute service, by the operations the course services call.
struct IServiceSubstitutDirect : IInterface {
    TAV_GUID("{489A7991-1228-4542-A0DE-0C84046A8E97}")
    virtual void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible,
                                             TypeDomaine ADomaine,
                                             TypeTransfertAmenagements AMode) = 0;
    // Only those tied to normal courses unless ATous.
    virtual void CompacterTousSubstituts(bool ATous) = 0;
    virtual void CompacterSubstitut(uint32_t ACours) = 0;

protected:
    ~IServiceSubstitutDirect() = default;
};
