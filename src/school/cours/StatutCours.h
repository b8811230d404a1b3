/*
 * Declares the kinds of course, a set type able to hold them all, and the type information for
 * both.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a course. Ordinals are the stored values.
enum TypeStatutCours : uint8_t {
    EnseignementNormal,
    ConseilDeClasse,
    EnseignementRemplacement,
    EnseignementHistorique
};
using TypeEnsembleStatut = TEnsembleDe<TypeStatutCours, EnseignementNormal, EnseignementHistorique>;
// Same order as the enumerators; the set's upper bound 3 is EnseignementHistorique.
TAV_INFO_TYPE_ENUMERATION(TypeStatutCours, u"EnseignementNormal", u"ConseilDeClasse",
                          u"EnseignementRemplacement", u"EnseignementHistorique")
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleStatut, TypeStatutCours, 0, 3)
