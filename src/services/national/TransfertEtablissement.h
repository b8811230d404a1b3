#pragma once

// The move of the national rows of some establishments to another one: each row of the
// sources, ascending and without repeats, is moved on its own; the rows that could not move
// are answered, ascending, for the caller to delete.

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <exception>
#include <span>

template <class Lister, class Deplacer>
TCardinalDynArray DeplacerVersEtablissement(std::span<const uint32_t> ASources, Lister ALignesDe,
                                            Deplacer ADeplacer) {
    TypeEnsembleCardinal lignes;
    for (const uint32_t e : ASources)
        for (const uint32_t n : ALignesDe(e)) lignes.Add(n);
    TCardinalDynArray echecs;
    for (const uint32_t n : lignes) {
        try {
            ADeplacer(n);
        } catch (const std::exception &) {
            echecs.append(n);
        }
    }
    return echecs;
}
