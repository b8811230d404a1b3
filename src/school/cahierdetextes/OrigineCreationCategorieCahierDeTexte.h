#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a homework-book category: a user, or the program (the nine predefined ones).
// Ordinals are the stored values.
enum TypeOrigineCreationCategorieCahierDeTexte : uint8_t {
    OCCCDT_Utilisateur,
    OCCCDT_Pre_Cours,
    OCCCDT_Pre_Correction,
    OCCCDT_Pre_Devoir,
    OCCCDT_Pre_Interro,
    OCCCDT_Pre_TD,
    OCCCDT_Pre_TP,
    OCCCDT_Pre_Evaluation,
    OCCCDT_Pre_EPI,
    OCCCDT_Pre_AP
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationCategorieCahierDeTexte, u"OCCCDT_Utilisateur",
                          u"OCCCDT_Pre_Cours", u"OCCCDT_Pre_Correction", u"OCCCDT_Pre_Devoir",
                          u"OCCCDT_Pre_Interro", u"OCCCDT_Pre_TD", u"OCCCDT_Pre_TP",
                          u"OCCCDT_Pre_Evaluation", u"OCCCDT_Pre_EPI", u"OCCCDT_Pre_AP")
