#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <array>
#include <cstdint>

// The totals of one resource genre that the batch treatments write in their statistics
// lines.
struct TypeTotauxStatistiques {
    int64_t TrousGlobal = 0;
    int64_t TrousDemiHeure = 0;
    int64_t Trous1h = 0;
    int64_t TrousNh = 0;
    int64_t CoursIsoles = 0;
    int64_t DemiJoursQuinzaine = 0;
    int64_t Profs1DemiJour = 0;
    int64_t Profs2DemiJour = 0;
    int64_t Profs3DemiJour = 0;
    int64_t ProfsNDemiJour = 0;
};

// The base's statistics engine recomputing its totals over a domain: teachers, groups,
// classes, class parts, in that order. Found in the base's extension dictionary; the
// optimisation's engine answers it through the batch's adapter.
struct IMoteurStatistiquesGlobales : IInterface {
    TAV_GUID("{8F41C2A7-5D0B-4E93-A6F8-2B7C19E4D035}")
    virtual std::array<TypeTotauxStatistiques, 4> RecalculerStatsGlobales(TypeDomaine ADomaine) = 0;
};
