#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Whether the teachers of a class are convened as indispensable when a council is added.
// Ordinals are the stored values.
enum TypeObligationSessionConseil : uint8_t {
    OSC_Indispensable,
    OSC_SelonMatieres,
    OSC_Dispensable
};
TAV_INFO_TYPE_ENUMERATION(TypeObligationSessionConseil, u"OSC_Indispensable", u"OSC_SelonMatieres",
                          u"OSC_Dispensable")

// Empty past the last value.
QString LibelleObligationSessionConseil(TypeObligationSessionConseil AValeur);
