#pragma once

#include "core/graphisme/Couleurs.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The two blocks at the foot of a grade sheet: school life and remarks. Ordinals are the
// stored values.
enum TypeBlocsPiedDeReleve : uint8_t { BPR_DirIzirorar, BPR_Appreciation };
TAV_INFO_TYPE_ENUMERATION(TypeBlocsPiedDeReleve, u"BPR_DirIzirorar", u"BPR_Appreciation")

// The look of one block.
struct TypeEsthetiqueReleve {
    bool AvecCadre;
    TColor CouleurFond;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEsthetiqueReleve, TAV_CHAMP(AvecCadre), TAV_CHAMP(CouleurFond))

// By block; a plain array, so that the description names its entries by the enumeration.
using TypeParamEsthetiqueReleve = TypeEsthetiqueReleve[BPR_Appreciation + 1];
