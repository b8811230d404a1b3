#pragma once

#include "school/types/GenreRessource.h"

#include <cstdint>

// The limits of any resource, as the timetable checker keeps them for each resource it
// examines; no table stores it.
struct TypeContraintesRessource {
    TypeGenreRessource Genre;
    uint32_t NumeroArticle; // in the table of its genre
    uint32_t NombreDOccurences;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
};
