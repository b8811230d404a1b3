#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// A level of the European framework for languages; levels 1 to 6 are A1 to C2, 7 and 8
// carry no label.
enum TypeNiveauEquivalenceCE : uint8_t {
    TNECE_Aucun,
    TNECE_Niveau1,
    TNECE_Niveau2,
    TNECE_Niveau3,
    TNECE_Niveau4,
    TNECE_Niveau5,
    TNECE_Niveau6,
    TNECE_Niveau7,
    TNECE_Niveau8
};
TAV_INFO_TYPE_ENUMERATION(TypeNiveauEquivalenceCE, u"TNECE_Aucun", u"TNECE_Niveau1",
                          u"TNECE_Niveau2", u"TNECE_Niveau3", u"TNECE_Niveau4", u"TNECE_Niveau5",
                          u"TNECE_Niveau6", u"TNECE_Niveau7", u"TNECE_Niveau8")

// "B1", or "Niveau B1" with the prefix; a level without label gives "Aucun" with
// AAvecAucun, else nothing.
QString LibelleNiveauEquivalenceCE(TypeNiveauEquivalenceCE ANiveau, bool AAvecAucun,
                                   bool AAvecPrefixe);
// "A1" to "C2", compared exactly; anything else is TNECE_Aucun.
TypeNiveauEquivalenceCE NiveauEquivalenceCEDeLibelle(const QString &ATexte);
constexpr bool EstNiveauEquivalenceCEAucun(TypeNiveauEquivalenceCE ANiveau) {
    return ANiveau == TNECE_Aucun;
}
