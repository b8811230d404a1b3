#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

struct TChaineRessource;

// How two subjects A (first) and B (second) of one class lie towards each other in the week.
// Ordinals are the stored values.
enum TypeIncompatibiliteMatiereClasse : uint8_t {
    MemeDemiJournee,     // never in one half-day
    MemeJournee,         // never on one day
    DeuxJours,           // never on two days running
    SuccessionInterdite, // B never right after A
    MaxHDemiJournee,     // at most MaxHeures places in a half-day
    MaxHJournee,         // at most MaxHeures places in a day
    OrdreHebdo,          // A always before B in the week or cycle; A and B distinct
    SuccessionImposee,   // the longest delay between two courses of one subject (A = B)
    EcartDj,             // a gap of MaxHeures half-days
    Rien                 // a blank row
};
TAV_INFO_TYPE_ENUMERATION(TypeIncompatibiliteMatiereClasse, u"MemeDemiJournee", u"MemeJournee",
                          u"DeuxJours", u"SuccessionInterdite", u"MaxHDemiJournee", u"MaxHJournee",
                          u"OrdreHebdo", u"SuccessionImposee", u"EcartDj", u"Rien")

// Two bytes.
using TypeIncompatibilitesMatiereClasse =
    TEnsembleDe<TypeIncompatibiliteMatiereClasse, MemeDemiJournee, Rien>;

enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
TAV_INFO_TYPE_ENUMERATION(TypeGenreSuccessionImposee, u"gsiAucune", u"gsiDemiJournee", u"gsiJplus1")

inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesDeDistance{
    MemeDemiJournee, MemeJournee, DeuxJours, EcartDj};
// A row (class, A, B) of these kinds says something else than the row (class, B, A).
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesOrientees{SuccessionInterdite,
                                                                             OrdreHebdo};
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesMaxHeures{MaxHDemiJournee,
                                                                             MaxHJournee};

// By TypeGenreSuccessionImposee; gsiAucune has no short label (nil).
extern const std::array<const TChaineRessource *, 3> LibellesCourtsSuccessionImposee;
extern const std::array<const TChaineRessource *, 3> LibellesLongsSuccessionImposee;

// Whether a row of kind A and a row of kind B may not both exist for one class and one
// ordered subject pair. Symmetric except with Rien: (Rien, X) is false while (X, Rien) is
// the answer for X of the last step.
bool IncompatibilitesExclusives(TypeIncompatibiliteMatiereClasse A,
                                TypeIncompatibiliteMatiereClasse B);
