#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The states of a pupil's absence at one meal. Ordinals are the stored values.
enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
TAV_INFO_TYPE_ENUMERATION(TypeEtatAbsenceRepas, u"EAR_Prevue", u"EAR_Effective", u"EAR_Validee")
// One byte: bit 0 expected, bit 1 effective, bit 2 validated.
using TypeSetEtatAbsenceRepas = TEnsembleDe<TypeEtatAbsenceRepas, EAR_Prevue, EAR_Validee>;
TAV_INFO_TYPE_ENSEMBLE(TypeSetEtatAbsenceRepas, TypeEtatAbsenceRepas, 0, 2)

// How the meal services change a state: change, remove, add.
enum TypeGenreActionEtatAbsenceRepas : uint8_t { tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute };
TAV_INFO_TYPE_ENUMERATION(TypeGenreActionEtatAbsenceRepas, u"tGEAR_Change", u"tGEAR_Enleve",
                          u"tGEAR_Ajoute")
