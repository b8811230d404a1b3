#pragma once

#include "data/tables/index/EtatTransactionnelXi.h"

#include <cstdint>

// One number of a table's own state (a reserved row, a counter) that follows the table's
// transactions: its first change in each level is journalled in the table's journal, so a
// rollback gives the value back. Vider resets it to 0; a cell that names a row of the table
// goes to 0 when that row is deleted. A table keeps its state beyond its rows in such cells
// and in number sets (TEnsembleNumerosArticles), never in plain fields, which no rollback
// reaches. The cell must not outlive its table.
class TCelluleTransactionnelle : public TEtatTransactionnelXi {
public:
    // 0 to begin with. ANommeUneLigne: the value is a number of ATable.
    explicit TCelluleTransactionnelle(TCustomXi &ATable, bool ANommeUneLigne = true)
        : TEtatTransactionnelXi(ATable), FNommeUneLigne(ANommeUneLigne) {}

    uint32_t Valeur() const { return FValeur; }
    operator uint32_t() const { return FValeur; }
    void SetValeur(uint32_t AValeur);
    TCelluleTransactionnelle &operator=(uint32_t AValeur) {
        SetValeur(AValeur);
        return *this;
    }

private:
    void LigneSupprimee(uint32_t ANumero) override;
    void TableVidee() override { SetValeur(0); }
    // The entry's number is the value before the level's first change.
    void Annuler(const TEntreeJournal &AEntree) override { FValeur = AEntree.Numero; }

    uint32_t FValeur = 0;
    bool FNommeUneLigne;
};
