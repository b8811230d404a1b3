#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a message relates to the message it follows. Ordinals are the stored values.
enum TypeLienMessage : uint8_t {
    LM_Reponse,
    LM_ReponseATous,
    LM_Relance,
    LM_Transfert,
    LM_Signalement,
    LM_Discussion,
    LM_Brouillon // an answer kept unsent
};
TAV_INFO_TYPE_ENUMERATION(TypeLienMessage, u"LM_Reponse", u"LM_ReponseATous", u"LM_Relance",
                          u"LM_Transfert", u"LM_Signalement", u"LM_Discussion", u"LM_Brouillon")

// Every kind but forwards and reports: the links that make a discussion.
constexpr bool EstLienDeReponse(TypeLienMessage ALien) {
    return ALien != LM_Transfert && ALien != LM_Signalement;
}
