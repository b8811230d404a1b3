#pragma once

#include <cstdint>

// A binary heap of (signed key, unsigned value) pairs, 1-based, kept in one array that grows
// and shrinks by blocks of 64 pairs (one reallocation per block; the array is released with
// the last pair). The top is the greatest key (SupEnTete) or the smallest; equal keys put the
// smaller value first in both orders, so the extraction order is fully determined.
class TTas {
public:
    static constexpr uint32_t TailleBloc = 64;

    explicit TTas(bool ASupEnTete) : FSupEnTete(ASupEnTete) {}
    ~TTas();
    TTas(const TTas &) = delete;
    TTas &operator=(const TTas &) = delete;

    // Empties the heap and releases its storage; it can be filled again at once.
    void Init();
    void Inserer(int32_t ACle, uint32_t AVal);
    bool Encore() const { return FNombre > 0; }
    // 0 on an empty heap.
    uint32_t Top() const { return FNombre > 0 ? FElements[0].val : 0; }
    int32_t TopCle() const { return FNombre > 0 ? FElements[0].cle : 0; }
    // Removes the top pair and answers its value; 0 on an empty heap, which stays as it is.
    uint32_t Extraire();

    uint32_t Nombre() const { return FNombre; }
    uint32_t NombreBlocs() const { return FNombreBlocs; }

private:
    struct TElement {
        int32_t cle;
        uint32_t val;
    };

    bool Avant(const TElement &A, const TElement &B) const {
        if (A.cle != B.cle) return FSupEnTete ? A.cle > B.cle : A.cle < B.cle;
        return A.val < B.val;
    }
    void Reallouer(uint32_t ANombreBlocs);

    bool FSupEnTete;
    uint32_t FNombre = 0;
    uint32_t FNombreBlocs = 0;
    TElement *FElements = nullptr;
};
