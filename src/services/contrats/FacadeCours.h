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
    cTransfertFractionnementCompactage,
    cTransfertPereVers1erFils,
    cTransfertCopie1erFilsVersFreres,
    cTransfertHistorisation,
    cTransfertsFilsVersPere
};

// How far a substitute may push the courses in its way.
enum TypeForcageSubstitut : uint8_t {
    cForcerNon,
    cForcerCyclesSaufVerrouilles,
    cForcerCyclesMemeVerrouilles
};

// What a course made from another stands for.
enum TypeRoleSubstitut : uint8_t {
    cRolePourSubstitut,
    cRolePourPermanence,
    cRolePourPermanenceSansProfs,
    cRolePourPermanenceEnlevee,
    cRolePourHistorique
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
    // A course made from ACoursNormal at APlace, standing for it over ADomaineSubstitue; the
    // normal course is cancelled over ADomaineAnnule. 0 when none could be made.
    virtual uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                         TypeDomaine ADomaineSubstitue, uint32_t APlace,
                                         uint32_t ADuree, TypeForcageSubstitut AForcer,
                                         TypeDomaine AReannulationImmediate,
                                         TypeRoleSubstitut ARole,
                                         bool AEnleverRessourcesGenantes) = 0;
    virtual void ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) = 0;
    // The weeks taken away.
    virtual TypeDomaine EnleverDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine,
                                                uint32_t ADeposeParNumero,
                                                TypeForcageSubstitut AForcer) = 0;

protected:
    ~IServiceSubstitutDirect() = default;
};
