/*
 * Declares the abstract interface for placing courses, taking them off the timetable and changing
 * their weeks by hand. The two placing calls answer on several channels at once: overlap obstacles
 * as the return value, a refusal in ARefus and the cousins in the way in ACousinsGenants. Callers
 * must supply variables for these references and look at more than the return value. The list
 * operations take non-owning spans and gather their refusals in one TypeRefusMultiple.
 */
#pragma once

#include "school/cours/ObstaclesSuperposition.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// The placement of courses by hand: placing a course or a child inside its father,
// unplacing, changing potential weeks, and the violation bookkeeping. Declared by the
// operations the course facade forwards to.
struct IServicePlacementCoursDirect : IInterface {
    TAV_GUID("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}")
    virtual TypeObstaclesSuperposition
    Placer(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, uint32_t APlace,
           TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
           const TypeDomaine &ADomaineSubstitutsProteges,
           const TypeOptionsPlacementCours &AOptionsPlacement, TCardinalDynArray &ACousinsGenants,
           uint32_t &ANumeroFractionne, TypeRefus &ARefus) = 0;
    // The place is relative here, unlike the APlace of Placer, so the two values must not be
    // interchanged. There is also no domain of protected substitutes and no output for a split
    // course.
    virtual TypeObstaclesSuperposition
    PoserFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroFils, uint32_t APlaceRelative,
              TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
              const TypeOptionsPlacementCours &AOptions, TCardinalDynArray &ACousinsGenants,
              TypeRefus &ARefus) = 0;
    virtual TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours,
                                      const TypeDomaine &ADomaine,
                                      const TypeDomaine &ADomaineSubstitutsProteges,
                                      const TypeOptionsDeposeCours &AOptionsDepose) = 0;
    // Weeks to add and weeks to remove travel as two separate domains, so one call can carry both
    // changes.
    virtual TypeRefusMultiple ModifierDomaine(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomainePotentielAjoute,
                                              const TypeDomaine &ADomainePotentielEnleve,
                                              uint32_t ANumeroCalendrier,
                                              TypeModeModifDomaine AMode) = 0;
    virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
    virtual void MettreAJourViolations(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaineModifie,
                                       uint32_t AAnciennePlaceVraie,
                                       TypeModeAuto AModeAutomatique) = 0;

protected:
    // Protected and non-virtual: a holder of this interface cannot destroy the service with
    // delete.
    ~IServicePlacementCoursDirect() = default;
};
