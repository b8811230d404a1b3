#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a message label: a person (0), one of the six system folders of the base (1 to
// 6), or one of the three colour labels each person may hold once (7 to 9). Ordinals are
// the stored values.
enum TypeOrigineCreationEtiquetteMessage : uint8_t {
    OCEM_Utilisateur,
    OCEM_Pre_Reception,
    OCEM_Pre_Archive,
    OCEM_Pre_Envoye,
    OCEM_Pre_Brouillon,
    OCEM_Pre_Poubelle,
    OCEM_Pre_Signalement,
    OCEM_Expl_Bleu,
    OCEM_Expl_Vert,
    OCEM_Expl_Rouge
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationEtiquetteMessage, u"OCEM_Utilisateur",
                          u"OCEM_Pre_Reception", u"OCEM_Pre_Archive", u"OCEM_Pre_Envoye",
                          u"OCEM_Pre_Brouillon", u"OCEM_Pre_Poubelle", u"OCEM_Pre_Signalement",
                          u"OCEM_Expl_Bleu", u"OCEM_Expl_Vert", u"OCEM_Expl_Rouge")

constexpr bool EstOrigineDossierSysteme(TypeOrigineCreationEtiquetteMessage AOrigine) {
    return AOrigine >= OCEM_Pre_Reception && AOrigine <= OCEM_Pre_Signalement;
}
constexpr bool EstOrigineCouleur(TypeOrigineCreationEtiquetteMessage AOrigine) {
    return AOrigine >= OCEM_Expl_Bleu && AOrigine <= OCEM_Expl_Rouge;
}
