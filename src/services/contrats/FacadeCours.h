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
