#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The layouts of a person's name (for DUPONT, Jean Paul, M.). Ordinals are the stored values.
enum TypeModeNomEtPrenom : uint8_t {
    MNP_Nom,             // DUPONT
    MNP_Civ_Nom,         // M. DUPONT
    MNP_Nom_Prenom,      // DUPONT Jean
    MNP_Civ_Nom_Prenom,  // M. DUPONT Jean
    MNP_Nom_IPrenom,     // DUPONT J.
    MNP_Civ_Nom_IPrenom, // M. DUPONT J.
    MNP_IPrenom_Nom,     // J. DUPONT
    MNP_Civ_IPrenom_Nom, // M. J. DUPONT
    MNP_Prenom_Nom,      // Jean DUPONT
    MNP_Civ_Prenom_Nom,  // M. Jean DUPONT
    MNP_1er_Prenom,      // Jean
    MNP_2eme_Prenom,     // Paul
    MNP_3eme_Prenom,     // (none)
    MNP_Prenoms,         // Jean Paul
    MNP_Nom_Prenoms,     // DUPONT Jean Paul
    MNP_Civ_Nom_Prenoms  // M. DUPONT Jean Paul
};
TAV_INFO_TYPE_ENUMERATION(TypeModeNomEtPrenom, u"MNP_Nom", u"MNP_Civ_Nom", u"MNP_Nom_Prenom",
                          u"MNP_Civ_Nom_Prenom", u"MNP_Nom_IPrenom", u"MNP_Civ_Nom_IPrenom",
                          u"MNP_IPrenom_Nom", u"MNP_Civ_IPrenom_Nom", u"MNP_Prenom_Nom",
                          u"MNP_Civ_Prenom_Nom", u"MNP_1er_Prenom", u"MNP_2eme_Prenom",
                          u"MNP_3eme_Prenom", u"MNP_Prenoms", u"MNP_Nom_Prenoms",
                          u"MNP_Civ_Nom_Prenoms")
