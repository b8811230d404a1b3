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

// The placement of courses by hand: placing a course for a set of weeks, posing a child
// inside its father, unplacing courses, changing their potential weeks, and the violation
// bookkeeping. Refusals that the rules make are answered as codes and leave the base as it
// was; a call that misuses the interface raises. In process only: the refusal sets (43 codes
// in 6 bytes) have no described form.
struct IServicePlacementCoursDirect : IInterface {
    TAV_GUID("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}")
    // ADuree 0 keeps the course's duration. ACousinsGenants: the courses moved out of the
    // way that still exist; ANumeroFractionne: the course a split made, 0 when none.
    virtual TypeObstaclesSuperposition
    Placer(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, uint32_t APlace,
           TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
           const TypeDomaine &ADomaineSubstitutsProteges,
           const TypeOptionsPlacementCours &AOptionsPlacement, TCardinalDynArray &ACousinsGenants,
           uint32_t &ANumeroFractionne, TypeRefus &ARefus) = 0;
    // Inside the caller's transaction; APlaceRelative is the place within the father.
    virtual TypeObstaclesSuperposition
    PoserFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroFils, uint32_t APlaceRelative,
              TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
              const TypeOptionsPlacementCours &AOptions, TCardinalDynArray &ACousinsGenants,
              TypeRefus &ARefus) = 0;
    // The refusals by position in AListeCours.
    virtual TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours,
                                      const TypeDomaine &ADomaine,
                                      const TypeDomaine &ADomaineSubstitutsProteges,
                                      const TypeOptionsDeposeCours &AOptionsDepose) = 0;
    // The refusals by position among the listed courses that exist.
    virtual TypeRefusMultiple ModifierDomaine(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomainePotentielAjoute,
                                              const TypeDomaine &ADomainePotentielEnleve,
                                              uint32_t ANumeroCalendrier,
                                              TypeModeModifDomaine AMode) = 0;
    virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
    // AAnciennePlaceVraie 4294967295 when unknown; any other value for one course only.
    virtual void MettreAJourViolations(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaineModifie,
                                       uint32_t AAnciennePlaceVraie,
                                       TypeModeAuto AModeAutomatique) = 0;

protected:
    ~IServicePlacementCoursDirect() = default;
};
