/*
 * Keeps the pairs as a binary tree laid out in one array, where the parent of position p is p / 2.
 * Insertion lets a pair climb from the end, extraction moves the last pair to the top and lets it
 * sink, and Avant decides both. Storage comes from realloc and free.
 */
#include "calc/conteneurs/Tas.h"

#include <cstdlib>
#include <new>

TTas::~TTas() { std::free(FElements); }

void TTas::Init() {
    std::free(FElements);
    FElements = nullptr;
    FNombre = 0;
    FNombreBlocs = 0;
}

void TTas::Reallouer(uint32_t ANombreBlocs) {
    if (ANombreBlocs == 0) {
        std::free(FElements);
        FElements = nullptr;
    } else {
        // The result goes through p so that a failed realloc leaves FElements pointing at the old
        // block, still owned.
        void *p = std::realloc(FElements, size_t(ANombreBlocs) * TailleBloc * sizeof(TElement));
        if (!p) throw std::bad_alloc();
        FElements = static_cast<TElement *>(p);
    }
    FNombreBlocs = ANombreBlocs;
}

void TTas::Inserer(int32_t ACle, uint32_t AVal) {
    if (FNombre + 1 > FNombreBlocs * TailleBloc) Reallouer(FNombreBlocs + 1);
    ++FNombre;
    const TElement nouveau{ACle, AVal};
    // Positions are 1-based: element i lives at FElements[i - 1].
    uint32_t p = FNombre;
    // Parents shift down and the new pair is written once. With the smallest key on top, adding 2
    // to 4, 7, 9 moves 7 to position 4 and 4 to position 2, leaving 2, 4, 9, 7.
    while (p > 1 && Avant(nouveau, FElements[p / 2 - 1])) {
        FElements[p - 1] = FElements[p / 2 - 1];
        p /= 2;
    }
    FElements[p - 1] = nouveau;
}

uint32_t TTas::Extraire() {
    if (FNombre == 0) return 0;
    const uint32_t resultat = FElements[0].val;
    FElements[0] = FElements[FNombre - 1];
    --FNombre;
    if (FNombre <= (FNombreBlocs - 1) * TailleBloc) Reallouer(FNombreBlocs - 1);
    // The last pair has just released the array, so nothing may be read from it.
    if (FNombre == 0) return resultat;
    uint32_t i = 1;
    for (;;) {
        const uint32_t l = 2 * i, r = 2 * i + 1;
        uint32_t meilleur = i;
        if (l <= FNombre && Avant(FElements[l - 1], FElements[i - 1])) meilleur = l;
        // Compared with the better of parent and left child, so the best of the three rises.
        if (r <= FNombre && Avant(FElements[r - 1], FElements[meilleur - 1])) meilleur = r;
        if (meilleur == i) break;
        const TElement t = FElements[i - 1];
        FElements[i - 1] = FElements[meilleur - 1];
        FElements[meilleur - 1] = t;
        i = meilleur;
    }
    return resultat;
}
