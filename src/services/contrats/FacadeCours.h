#pragma once

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// How the week arrangements of one course move onto another.
enum TypeTransfertAmenagements : uint8_t {
    cTransfertFractionnementCompactage,
    cTransfertPereVers1erFils,
    cTransfertCopie1erFilsVersFreres,
    cTransfertHistorisation,
    cTransfertsFilsVersPere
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
    // The substitute and history courses listed make their place again over ADomaine.
    virtual void FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                             TypeDomaine ADomaine) = 0;
    // The course's cancellations, memos and substitutes over ADomaineConcerne go, but those
    // kept.
    virtual void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                              bool AConserverLesMemos,
                                              bool AConserverAnnulationsPourFairePlace,
                                              bool AConserverSubstituts,
                                              TypeDomaine ADomaineConcerne) = 0;

protected:
    ~IServiceSubstitutDirect() = default;
};
