#pragma once

#include "school/cours/Cours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/RaisonEchec.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

class TBaseXi;

// The course service with its rules (closures, locks, arrangements, substitutes), as the
// calculation and the direct course services call it. Refusals are answered, never raised.
// The course services implement it; the calculation finds it in the base's extension
// dictionary (AccesServiceCours).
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

    // Unplaces one course over ADomaine; the codes of what was refused, empty when done.
    virtual TypeRefus DeposerCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                   TypeDomaine ADomaine,
                                   const TypeOptionsDeposeCours &AOptions) = 0;
    // Places the course at APlace for the weeks of APeriode over ADomaine; ADuree 0 keeps
    // its own duration. The result names the split course and the cousins in the way.
    virtual TypeResultatPlacement Placer(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                         uint32_t APlace, TypeGenrePeriode APeriode,
                                         uint32_t ADuree, TypeDomaine ADomaine,
                                         const TypeOptionsPlacementCours &AOptions) = 0;
    // Keeps why the course could not be placed.
    virtual void StockerRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) = 0;
    // Anchors the father (AAncrer) or frees it, as the anchoring commands do.
    virtual void AncrerPere(uint32_t APere, bool AAncrer) = 0;
    // The weeks of AEmplacement in which the course's cancellations keep it away, by the
    // service's own reckoning (every cause but the ones made to make room).
    virtual TypeDomaine DomaineAnnulation(uint32_t ACours,
                                          const TypePlaceEtDuree &AEmplacement) = 0;
    // A new normal course from AContenu (subject, alternation, weighting...), with the
    // resources, placed at AEmplacement; 0 when the service makes none. Used for the
    // hypothetical courses of the overlap analysis, inside a transaction the caller drops.
    virtual uint32_t CreerCoursPlace(const TypeDateEffet &ADateEffet, const TypeCours &AContenu,
                                     std::span<const TypeGenreRessourceEtNumero> ARessources,
                                     const TypePlaceEtDuree &AEmplacement) = 0;
    // One copy of the model, not placed, on ADomainePotentiel (without its rooms when asked);
    // ADuree 0 keeps the model's; 0 when none was made. The service raises when it made more.
    virtual uint32_t DupliquerUnique(uint32_t AModele, TypeDomaine ADomainePotentiel,
                                     uint32_t ADuree, bool ASansLesSalles) = 0;

protected:
    ~IServiceCours() = default;
};

// The course service of the base; raises EProxyNonRecense_GraveNePasIgnorer without one.
TPtr<IServiceCours> AccesServiceCours(const TBaseXi &ABase);
