#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a subject: the user, or which technical subject it is. Origins 1 to 8 are one row
// each; any number of primary-school subjects. Ordinals are the stored values.
enum TypeOrigineCreationMatiere : uint8_t {
    OCMa_Utilisateur,
    OCMa_Vide,
    OCMa_Util_NonDesignee,
    OCMa_Util_ReservationSalle,
    OCMa_Util_Comportement,
    OCMa_Util_Religion,
    OCMa_Util_DirIzirorar,
    OCMa_Util_Permanence,
    OCMa_Util_ReservationMateriel,
    OCMa_Util_Primaire
};
using TypeOriginesCreationMatiere =
    TEnsembleDe<TypeOrigineCreationMatiere, OCMa_Utilisateur, OCMa_Util_Primaire>;
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMatiere, u"OCMa_Utilisateur", u"OCMa_Vide",
                          u"OCMa_Util_NonDesignee", u"OCMa_Util_ReservationSalle",
                          u"OCMa_Util_Comportement", u"OCMa_Util_Religion",
                          u"OCMa_Util_DirIzirorar", u"OCMa_Util_Permanence",
                          u"OCMa_Util_ReservationMateriel", u"OCMa_Util_Primaire")

// The label a predefined subject is created with; empty for the user's, the empty and the
// primary-school subjects.
QString LibelleOrigineCreationMatiere(TypeOrigineCreationMatiere AOrigine);
// "VISCO" for the school-life subject, else empty.
QString CodeOrigineCreationMatiere(TypeOrigineCreationMatiere AOrigine);
