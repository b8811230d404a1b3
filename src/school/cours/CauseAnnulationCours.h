#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// Why a course is not held on some weeks. Only the absences name a causing row of a table
// of their own; the ordinals are the stored values.
enum TypeCauseAnnulationCours : uint8_t {
    cacAbsence, // NumeroCauseAnnulation: the resource absence
    cacManuelle,
    cacPourFairePlace,
    cacTemporaire,
    cacSubstitut,
    cacSessionConseil,
    cacConseilDeClasse,
    cacJourFerie,
    cacHistorique,
    cacDorvaneSuperposition
};
TAV_INFO_TYPE_ENUMERATION(TypeCauseAnnulationCours, u"cacAbsence", u"cacManuelle",
                          u"cacPourFairePlace", u"cacTemporaire", u"cacSubstitut",
                          u"cacSessionConseil", u"cacConseilDeClasse", u"cacJourFerie",
                          u"cacHistorique", u"cacDorvaneSuperposition")

// Two bytes, bit n for cause n.
using TypeCausesAnnulationCours =
    TEnsembleDe<TypeCauseAnnulationCours, cacAbsence, cacDorvaneSuperposition>;
TAV_INFO_TYPE_ENSEMBLE(TypeCausesAnnulationCours, TypeCauseAnnulationCours, 0, 9)

// The causes kept as cancellation rows; the others come from the substitutions, the
// council sessions and the public holidays.
inline constexpr TypeCausesAnnulationCours CausesAnnulationEnregistrees{
    cacAbsence,    cacManuelle,   cacPourFairePlace,
    cacTemporaire, cacHistorique, cacDorvaneSuperposition};
inline constexpr TypeCausesAnnulationCours CausesAnnulationConseil{cacSessionConseil,
                                                                   cacConseilDeClasse};
inline constexpr TypeCausesAnnulationCours ToutesCausesAnnulation =
    TypeCausesAnnulationCours::Plein();
