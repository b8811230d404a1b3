#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/EtatTransactionnelXi.h"

#include <cstdint>

// A sorted set of article numbers of one table, transactional: every addition and
// removal is journalled in the table's transaction, so a rollback gives the set back.
// A hook on the table takes a deleted row out of the set. The set must not outlive its
// table.
class TEnsembleNumerosArticles : public TEtatTransactionnelXi {
public:
    explicit TEnsembleNumerosArticles(TCustomXi &ATable) : TEtatTransactionnelXi(ATable) {}

    // False when already there.
    bool Add(uint32_t ANumero);
    // False when absent.
    bool Remove(uint32_t ANumero);
    void Clear();
    bool Contains(uint32_t ANumero) const { return FNumeros.Contains(ANumero); }
    int32_t Count() const { return FNumeros.Count(); }
    bool EstVide() const { return FNumeros.Count() == 0; }
    // 0 when empty.
    uint32_t Premier() const { return FNumeros.Count() ? FNumeros.GetVal(0) : 0; }
    uint32_t GetVal(int32_t APos) const { return FNumeros.GetVal(APos); }
    // Ascending.
    TCardinalDynArray Items() const;
    const TypeEnsembleCardinal &Numeros() const { return FNumeros; }
    // Replaces the content, journalled number by number.
    void SetItems(const TypeEnsembleCardinal &ANumeros);
    void Assign(const TEnsembleNumerosArticles &ASource) { SetItems(ASource.FNumeros); }
    void Intersect(const TypeEnsembleCardinal &ANumeros);
    bool IsEqual(const TEnsembleNumerosArticles &A) const { return FNumeros == A.FNumeros; }
    bool IsEqual(const TypeEnsembleCardinal &A) const { return FNumeros == A; }

    const uint32_t *begin() const { return FNumeros.Count() ? &FNumeros.GetVal(0) : nullptr; }
    const uint32_t *end() const { return begin() + FNumeros.Count(); }

private:
    // Before ANumero enters or leaves the set.
    void NoterNumero(uint32_t ANumero, bool AEtaitPresent) {
        Noter(ANumero, AEtaitPresent ? 1 : 0, ANumero);
    }
    void LigneSupprimee(uint32_t ANumero) override { Remove(ANumero); }
    void TableVidee() override { Clear(); }
    void Annuler(const TEntreeJournal &AEntree) override;

    TypeEnsembleCardinal FNumeros;
};
