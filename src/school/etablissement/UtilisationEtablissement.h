#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// A role an establishment plays in the base: a pupil's former or next school, a host, a
// teacher's other establishment. Ordinals are the stored values.
enum TypeUtilisationEtablissement : uint8_t { UE_Eleve, UE_Accueil, UE_VSprof };
using TypeUtilisationsEtablissement =
    TEnsembleDe<TypeUtilisationEtablissement, UE_Eleve, UE_VSprof>;
TAV_INFO_TYPE_ENUMERATION(TypeUtilisationEtablissement, u"UE_Eleve", u"UE_Accueil", u"UE_VSprof")
TAV_INFO_TYPE_ENSEMBLE(TypeUtilisationsEtablissement, TypeUtilisationEtablissement, 0, 2)
