#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Whom a digital resource of the kiosk is given to; the two profiles have no table.
enum TypeGenreRessourceAttributionKiosque : uint8_t {
    GRAK_Matiere,
    GRAK_Niveau,
    GRAK_Professeur,
    GRAK_Eleve,
    GRAK_ProfilProfesseur,
    GRAK_ProfilEleve
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessourceAttributionKiosque, u"GRAK_Matiere", u"GRAK_Niveau",
                          u"GRAK_Professeur", u"GRAK_Eleve", u"GRAK_ProfilProfesseur",
                          u"GRAK_ProfilEleve")

// Where a kiosk preference applies: a course, the only context.
enum TypeGenreContextePreferenceKiosque : uint8_t { GCPK_Cours };
TAV_INFO_TYPE_ENUMERATION(TypeGenreContextePreferenceKiosque, u"GCPK_Cours")
