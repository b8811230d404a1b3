#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/graphisme/Couleurs.h"

#include <array>
#include <cstdint>

class TBaseViVur;

// The sixteen colours of calendar periods: the splits take the first five (semesters 1 and 2,
// trimesters 1 to 3), a new period one of the last ten.
inline constexpr std::array<TColor, 16> PaletteCouleursPeriodes = {
    0xFFCCFF, 0xFFFFCC, 0x00FF00, 0xCC66FF, 0xFF9933, 0x0066CC, 0xFFFF00, 0x996600,
    0x99CCFF, 0x008080, 0x800000, 0x330099, 0x33CC99, 0xFF0099, 0x999966, 0x77AABB};

// The colour of a new period of the calendar over ADomaine: among entries 7 to 16 of the
// palette, the one fewest of the calendar's periods wear (the earlier on ties), leaving out
// AExclue and the colours of the periods holding the cycle just before and just after the
// domain (of these, the highest number); 0 when none is left.
TColor CouleurProposeePourPeriode(TBaseViVur &ABase, uint32_t ACalendrier, TColor AExclue,
                                  TypeDomaine ADomaine);
