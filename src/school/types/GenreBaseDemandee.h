#pragma once

#include <cstdint>

// The kind of base asked for.
enum TypeGenreBaseDemandee : uint8_t {
    GBD_Nul,
    GBD_BasePubliee,
    GBD_BaseAnneePrecedente,
    GBD_BaseArchive,
    GBD_BaseSauvegarde,
    GBD_BaseLocaleClient,
};
