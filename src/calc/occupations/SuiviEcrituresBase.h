#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <memory>

class TBaseViVur;

// Counts the writes to the rows of a base, so that what the calculation keeps between two
// evaluations (cousin lists, course masks) can tell whether the rows it was computed from are
// still the stored ones. Every row change of every table reaches it through a hook of the table
// (creation, change, deletion, emptying, and the rows a rollback gives back), whoever writes.
// Two counters: one for every write, one for every write but a course's move (its place, state,
// failure reason and remembered places), which is what placing and unplacing change.
class TSuiviEcrituresBase : public TObjetInterfacable {
    TAV_CLASSE(TSuiviEcrituresBase, TObjetInterfacable)
public:
    // The base's tracker, made and registered in ABase (which frees it) when missing; the
    // tables are hooked then, so it must be asked once the base's tables exist.
    static TSuiviEcrituresBase &DeBase(TBaseViVur &ABase);

    // Changes with every write but the move of a course.
    uint64_t GenerationStructure() const { return FCompteurs->Structure; }
    // Changes with every write.
    uint64_t GenerationEcritures() const { return FCompteurs->Ecritures; }

    struct TCompteurs {
        uint64_t Structure = 0;
        uint64_t Ecritures = 0;
    };

private:
    explicit TSuiviEcrituresBase(TBaseViVur &ABase);

    // Shared with the hooks, which the tables own and may outlive the tracker.
    std::shared_ptr<TCompteurs> FCompteurs;
};
