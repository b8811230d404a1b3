#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an alternance: the user, or which predefined pattern. Ordinals are the stored
// values; 1 to 13 stand for one row each, the explicit weekly examples for any number.
enum TypeOrigineCreationAlternance : uint8_t {
    OCA_Utilisateur,
    OCA_Vide,
    OCA_Pre_H,
    OCA_Pre_Q,
    OCA_Pre_Q1,
    OCA_Pre_Q2,
    OCA_PreSiTrim_T1,
    OCA_PreSiTrim_T2,
    OCA_PreSiTrim_T3,
    OCA_PreSiTrim_T12,
    OCA_PreSiTrim_T13,
    OCA_PreSiTrim_T23,
    OCA_PreSiSem_S1,
    OCA_PreSiSem_S2,
    OCA_Expl_Hebdo
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAlternance, u"OCA_Utilisateur", u"OCA_Vide",
                          u"OCA_Pre_H", u"OCA_Pre_Q", u"OCA_Pre_Q1", u"OCA_Pre_Q2",
                          u"OCA_PreSiTrim_T1", u"OCA_PreSiTrim_T2", u"OCA_PreSiTrim_T3",
                          u"OCA_PreSiTrim_T12", u"OCA_PreSiTrim_T13", u"OCA_PreSiTrim_T23",
                          u"OCA_PreSiSem_S1", u"OCA_PreSiSem_S2", u"OCA_Expl_Hebdo")

inline constexpr int NombreOriginesCreationAlternance = OCA_Expl_Hebdo + 1;
