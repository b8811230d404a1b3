#pragma once

#include "school/cours/EtatCours.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// What a meeting in the way may undergo when another is placed.
enum TypeOptionPoseRencontre : uint8_t { cRencontreDeposerVerrous, cRencontreDeplacerVerrous };
using TypeOptionsPoseRencontre =
    TEnsembleDe<TypeOptionPoseRencontre, cRencontreDeposerVerrous, cRencontreDeplacerVerrous>;

// The five placement operations the API shares with the direct service, slot for slot.
// ModifierDurees answers in ARefusees the meetings that did not take the duration; Placer
// and FairePlace answer whether the change was made.
#define TAV_OPERATIONS_RENCONTRE                                                                   \
    virtual void Verrouiller(std::span<const uint32_t> ARencontres) = 0;                           \
    virtual void Deverrouiller(std::span<const uint32_t> ARencontres) = 0;                         \
    virtual void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,            \
                                TCardinalDynArray &ARefusees,                                      \
                                const TypeOptionsPoseRencontre &AOptions) = 0;                     \
    virtual bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,           \
                        uint32_t ADuree, bool AForcer,                                             \
                        const TypeOptionsPoseRencontre &AOptions) = 0;                             \
    virtual bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,           \
                            bool AForcerVerrous) = 0;

// The placement of parent-teacher meetings on the grid of their set of meetings, with its
// rules; refusals are raised. The meeting services implement it.
struct IServiceRencontreDirect : IInterface {
    TAV_GUID("{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")
    TAV_OPERATIONS_RENCONTRE

protected:
    ~IServiceRencontreDirect() = default;
};

// The meeting grids' operations: the direct ones with the publisher's notifications held as
// one block; ModifierDurees empties ARefusees first.
struct IServiceRencontre : IInterface {
    TAV_GUID("{6677FE23-85AD-4129-883F-41752E39E74A}")
    TAV_OPERATIONS_RENCONTRE
    // Off the grid: placed to be placed (APoser) at place 1440, beyond every meeting grid.
    virtual bool Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre &AOptions) = 0;

protected:
    ~IServiceRencontre() = default;
};
