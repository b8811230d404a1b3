#pragma once

#include "data/journal/ParticipantTransaction.h"
#include "data/tables/coeur/CustomXi.h"

#include <cstdint>

// What a table's own state beyond its rows (a number set, a cell) shares: a hook on the
// table that follows its deletions and emptying only, and the table's journal, where each
// change is recorded once per key and level. Its entries leave the journal with the table.
// It must not outlive its table.
class TEtatTransactionnelXi : private TAccrocheXi, protected IParticipantTransaction {
public:
    TEtatTransactionnelXi(const TEtatTransactionnelXi &) = delete;
    TEtatTransactionnelXi &operator=(const TEtatTransactionnelXi &) = delete;

    TCustomXi &Table() const { return FTable; }

protected:
    explicit TEtatTransactionnelXi(TCustomXi &ATable);
    ~TEtatTransactionnelXi() override;

    // Before a change under AKey: the first time in the current level, an entry (AGenre,
    // ANumero) that Annuler gets back.
    void Noter(uint32_t ACle, uint8_t AGenre, uint32_t ANumero);
    // The row ANumero is deleted; the table is emptied.
    virtual void LigneSupprimee(uint32_t ANumero) = 0;
    virtual void TableVidee() = 0;

private:
    // The table's journal, when the table sends its changes to a store.
    IJournalParticipants *JournalCourant() const;

    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override {}
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t ANumero, const void *) override { LigneSupprimee(ANumero); }
    void Vidage() override { TableVidee(); }

    // The entries hold nothing to free.
    void Oublier(const TEntreeJournal &) final {}
    const void *TableLiee() const final { return &FTable; }

    TCustomXi &FTable;
};
