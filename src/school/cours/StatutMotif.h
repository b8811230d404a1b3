#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <cstdint>

// How an absence motive counts for one resource genre. Ordinals are the stored values.
enum TypeStatutMotif : uint8_t {
    smAucun,
    smAdministratif,
    smPersonnel,
    smAccompagnateur,
    smAbsEleve
};
TAV_INFO_TYPE_ENUMERATION(TypeStatutMotif, u"smAucun", u"smAdministratif", u"smPersonnel",
                          u"smAccompagnateur", u"smAbsEleve")

// A motive's status for each resource genre.
using TypeTableauStatutsMotifs = TypeStatutMotif[NombreGenresRessource];

// "Aucun", "Administratif", "Personnel", "Accompagnateur", "Classe"; empty past the last.
QString LibelleStatutMotif(TypeStatutMotif AStatut);
