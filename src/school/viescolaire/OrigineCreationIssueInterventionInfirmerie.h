#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made an infirmary visit's outcome: the user (0) or the base, one row of each predefined
// value. Ordinals are the stored values.
enum TypeOrigineCreationIssueInterventionInfirmerie : uint8_t {
    OCIII_Utilisateur,
    OCIII_Pre_RetourEnClasse,
    OCIII_Pre_Hospitalisation,
    OCIII_Pre_RetourDomicile
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationIssueInterventionInfirmerie, u"OCIII_Utilisateur",
                          u"OCIII_Pre_RetourEnClasse", u"OCIII_Pre_Hospitalisation",
                          u"OCIII_Pre_RetourDomicile")

// The label the initial rows give a predefined value; empty for the user's.
QString LibelleOrigineCreationIssueInterventionInfirmerie(
    TypeOrigineCreationIssueInterventionInfirmerie AOrigine);
