#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made an annotation: the user, or one of the seven predefined grades of the Italian
// religion assessment. Ordinals are the stored values. Scoped: OCA_Utilisateur would clash.
enum class TypeOrigineCreationAnnotation : uint8_t {
    OCA_Utilisateur,
    OCA_Italie_Insuffisant,
    OCA_Italie_Suffisant,
    OCA_Italie_Bon,
    OCA_Italie_TresBon,
    OCA_Italie_Distingue,
    OCA_Italie_Beaucoup,
    OCA_Italie_Excellent
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAnnotation, u"OCA_Utilisateur",
                          u"OCA_Italie_Insuffisant", u"OCA_Italie_Suffisant", u"OCA_Italie_Bon",
                          u"OCA_Italie_TresBon", u"OCA_Italie_Distingue", u"OCA_Italie_Beaucoup",
                          u"OCA_Italie_Excellent")

// The grade's label; the user's origin reads "Non précisé" only with AAvecNonPrecise.
// Empty past the last origin.
QString LibelleOrigineAnnotation(TypeOrigineCreationAnnotation AOrigine, bool AAvecNonPrecise);
// "NP" for the user's origin; empty past the last origin.
QString AbreviationOrigineAnnotation(TypeOrigineCreationAnnotation AOrigine);
bool EstOrigineAnnotationPredefinie(TypeOrigineCreationAnnotation AOrigine);
