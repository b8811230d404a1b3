#pragma once

#include "data/tables/coeur/CustomXi.h"

#include <cstdint>

// Counts every change of one table's rows: creations, changes, deletions, emptying, and
// the rows a rollback gives back. A cache computed from the table keeps the count it was
// computed at and is stale once the count moves, whatever wrote to the table. Must not
// outlive its table.
class TCompteurChangementsXi : private TAccrocheXi {
public:
    explicit TCompteurChangementsXi(TCustomXi &ATable) : FTable(ATable) {
        FTable.AjouterAccroche(this);
    }
    ~TCompteurChangementsXi() override { FTable.RetirerAccroche(this); }
    TCompteurChangementsXi(const TCompteurChangementsXi &) = delete;
    TCompteurChangementsXi &operator=(const TCompteurChangementsXi &) = delete;

    // Never 0, so that 0 can stand for "never computed".
    uint64_t Valeur() const { return FValeur; }

private:
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override { ++FValeur; }
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override { ++FValeur; }
    void Suppression(uint32_t, const void *) override { ++FValeur; }
    void Vidage() override { ++FValeur; }

    TCustomXi &FTable;
    uint64_t FValeur = 1;
};
