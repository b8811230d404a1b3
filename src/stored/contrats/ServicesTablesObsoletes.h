#pragma once

#include "school/eleves/BorneAutorisationSortie.h"
#include "school/eleves/OrigineCreationAutorisationSortie.h"
#include "school/types/Note.h"

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The business operations two tables only older files hold turn their rows into. Found in the
// base's extension dictionary; the services layer implements them. Each refusal raises.

// The exit-authorisation service's creation: the exit regimes of bases below 26 become exit
// authorisations.
struct ICreationAutorisationSortie : IInterface {
    TAV_GUID("{BA66E0CE-65D8-4A8A-8BCB-9A1650C1FEA7}")
    // The new authorisation's number.
    virtual uint32_t Creer(TypeOrigineCreationAutorisationSortie AOrigineCreation,
                           const QString &ALibelle, const QString &ACode,
                           TypeBorneAutorisationSortie ABorneEntree,
                           TypeBorneAutorisationSortie ABorneSortie, const QString &ADescriptif,
                           uint32_t APlaceBorneEntree, uint32_t APlaceBorneSortie) = 0;

protected:
    ~ICreationAutorisationSortie() = default;
};

// The pupil-mark service's change of a mark's value: the masks of bases of 26 become marks.
struct IModificationValeurNoteDEleve : IInterface {
    TAV_GUID("{E68A2BE2-90CC-469B-A414-3E5D9318674F}")
    // AMAJDevoir: the assessment follows; AForcerSiCloture: also in a closed period.
    virtual void ModifierValeur(uint32_t ANumeroNoteDEleve, TypeNote ANote, bool AMAJDevoir,
                                bool AForcerSiCloture) = 0;

protected:
    ~IModificationValeurNoteDEleve() = default;
};
