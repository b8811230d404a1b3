#pragma once

#include "core/conteneurs/Domaine.h"

#include <QList>
#include <cstdint>

// An article number with its weeks and an occurrence count.
struct TypeNumeroEtDomaineCycle {
    uint32_t Numero = 0;
    TypeDomaine Domaine;
    int32_t NbOccurrences = 0;
};
using TypeNumerosEtDomainesCycle = QList<TypeNumeroEtDomaineCycle>;

// A growable list of such entries in the order of addition, never merged nor sorted.
// Entries 0 to FNbItems - 1 of FItems are the content, the rest spare capacity.
struct TypeListeNumerosEtDomainesCycle {
    TypeNumerosEtDomainesCycle FItems;
    int32_t FNbItems = 0;

    // A full storage grows by 10 entries while it holds fewer than 30, then by 100.
    void Ajouter(uint32_t ANumero, TypeDomaine ADomaine, int32_t ANbOccurrences);
    // The storage cut to the content and shared.
    TypeNumerosEtDomainesCycle Items();
    // Empty; the storage is kept.
    void Clear() { FNbItems = 0; }
};
