#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a super-subject: the user, or the system from a national nomenclature (the last
// five are the primary school's learning domains). Ordinals are the stored values.
enum TypeOrigineCreationSurMatiere : uint8_t {
    OCSMA_Utilisateur,
    OCSMA_Pre_EPI,
    OCSMA_Pre_AP,
    OCSMA_Primaire_FRA,
    OCSMA_Primaire_MAT,
    OCSMA_Primaire_LGV,
    OCSMA_Primaire_QLM,
    OCSMA_Primaire_ART
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationSurMatiere, u"OCSMA_Utilisateur", u"OCSMA_Pre_EPI",
                          u"OCSMA_Pre_AP", u"OCSMA_Primaire_FRA", u"OCSMA_Primaire_MAT",
                          u"OCSMA_Primaire_LGV", u"OCSMA_Primaire_QLM", u"OCSMA_Primaire_ART")

// The nomenclature code of a primary-school domain ("FRA-RAC"); empty for the others.
QString CodeOrigineCreationSurMatiere(TypeOrigineCreationSurMatiere AOrigine);
// The domain whose code is exactly ACode (case included); OCSMA_Utilisateur when none.
TypeOrigineCreationSurMatiere OrigineCreationSurMatiereDeCode(const QString &ACode);
