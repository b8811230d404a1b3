#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The length of the studies an orientation leads to. Ordinals are the stored values.
enum TypeCycle : uint8_t { CycleIndetermine, CycleCourt, CycleLong };
TAV_INFO_TYPE_ENUMERATION(TypeCycle, u"CycleIndetermine", u"CycleCourt", u"CycleLong")

// "Aucun", "Court (C.C.)", "Long (C.L.)"; empty past the last.
QString LibelleDeCycle(TypeCycle ACycle);
// "(C.C.)", "(C.L.)"; empty for CycleIndetermine and past the last.
QString SuffixeDeCycle(TypeCycle ACycle);
