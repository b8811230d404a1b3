#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Which predefined level a level is, or the user's. Ordinals are the stored values; 1 to
// 6 are the scale levels, best first.
enum TypeOrigineCreationNiveauDAcquisition : uint8_t {
    OCNDA_Utilisateur,
    OCNDA_Expert,
    OCNDA_Acquis,
    OCNDA_PresqueAcquis,
    OCNDA_EnCoursAcquisition,
    OCNDA_DebutAcquisition,
    OCNDA_NonAcquis,
    OCNDA_Absent,
    OCNDA_NonEvalue,
    OCNDA_Dispense
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNiveauDAcquisition, u"OCNDA_Utilisateur",
                          u"OCNDA_Expert", u"OCNDA_Acquis", u"OCNDA_PresqueAcquis",
                          u"OCNDA_EnCoursAcquisition", u"OCNDA_DebutAcquisition",
                          u"OCNDA_NonAcquis", u"OCNDA_Absent", u"OCNDA_NonEvalue",
                          u"OCNDA_Dispense")
inline constexpr int NombreOriginesNiveauDAcquisition = OCNDA_Dispense + 1;

constexpr bool EstOrigineEchelle(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    return AOrigine >= OCNDA_Expert && AOrigine <= OCNDA_NonAcquis;
}

// Empty for the user's origin and an unknown one.
QString LibelleOrigineNiveauDAcquisition(TypeOrigineCreationNiveauDAcquisition AOrigine);
QString AbreviationOrigineNiveauDAcquisition(TypeOrigineCreationNiveauDAcquisition AOrigine);
