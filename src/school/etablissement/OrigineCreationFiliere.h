/*
 * Defines where a course of study comes from, and the starting label and genre that follow from
 * it. The ordinal is at once the stored value, the index into the label table and the position
 * tested by the genre ranges, so a new origin belongs at the end. Adding one also means adding its
 * name to the list below the enumeration, moving DerniereOrigineFilierePredefinie and giving it a
 * text in the label table.
 */
#pragma once

#include "core/serialisation/InfoType.h"
#include "school/etablissement/GenreFiliere.h"

#include <QString>
#include <cstdint>

// Who made a course of study: the user, or which national statistical one. Ordinals are
// the stored values.
enum TypeOrigineCreationFiliere : uint8_t {
    // Ordinal 0, so a zeroed record reads as made by the user.
    OCF_Utilisateur,
    // Ordinals 1 to 6 have no range test in GenreFilierePredefinie; they get College as its
    // fallback.
    OCF_Pre_College_6eme,
    OCF_Pre_College_5eme,
    OCF_Pre_College_4eme,
    OCF_Pre_College_3eme,
    OCF_Pre_College_Autres,
    OCF_Pre_College_Segpa,
    // Ordinal 7, the lower bound of the first lycée range, which ends at
    // OCF_Pre_Lycee_AutresTerTechno, 25.
    OCF_Pre_Lycee_2ndDetermination,
    OCF_Pre_Lycee_Autres2nd,
    OCF_Pre_Lycee_1ereS,
    OCF_Pre_Lycee_1ereL,
    OCF_Pre_Lycee_1ereES,
    OCF_Pre_Lycee_1ereSTI2D,
    OCF_Pre_Lycee_1ereSTL,
    OCF_Pre_Lycee_1ereST2S,
    OCF_Pre_Lycee_1ereSTD2A,
    OCF_Pre_Lycee_Autres1ereTechno,
    OCF_Pre_Lycee_1ereAdaptation,
    OCF_Pre_Lycee_TerS,
    OCF_Pre_Lycee_TerL,
    OCF_Pre_Lycee_TerES,
    OCF_Pre_Lycee_TerSTI2D,
    OCF_Pre_Lycee_TerSTL,
    OCF_Pre_Lycee_TerST2S,
    OCF_Pre_Lycee_TerST2DA,
    OCF_Pre_Lycee_AutresTerTechno,
    // Ordinal 26, the lower bound of the professional range, which ends at OCF_Pre_Pro_AutresPro,
    // 40.
    OCF_Pre_Pro_CAP1Production,
    OCF_Pre_Pro_CAP1Services,
    OCF_Pre_Pro_CAP2Production,
    OCF_Pre_Pro_CAP2Services,
    OCF_Pre_Pro_2ndProBEPProduction,
    OCF_Pre_Pro_2ndProBEPServices,
    OCF_Pre_Pro_TerProBEPProduction,
    OCF_Pre_Pro_TerProBEPServices,
    OCF_Pre_Pro_1ereProBacProduction,
    OCF_Pre_Pro_1ereProBacServices,
    OCF_Pre_Pro_TerProBacProproduction,
    OCF_Pre_Pro_TerProBacServices,
    OCF_Pre_Pro_4emeTechno,
    OCF_Pre_Pro_3emeTechno,
    OCF_Pre_Pro_AutresPro,
    // Ordinal 41, the start of the second lycée range. Moving these last six beside the other
    // lycée origins would renumber the professional ones and change what stored values mean.
    OCF_Pre_Lycee_1ereSTMG,
    OCF_Pre_Lycee_TermSTMG,
    OCF_Pre_Lycee_1ereS_EAT,
    OCF_Pre_Lycee_TermS_EAT,
    OCF_Pre_Lycee_1ereSTHR,
    OCF_Pre_Lycee_TermSTHR
};
// The names follow the enumerators one for one, from value 0, so a new origin takes the same place
// in both lists.
TAV_INFO_TYPE_ENUMERATION(
    TypeOrigineCreationFiliere, u"OCF_Utilisateur", u"OCF_Pre_College_6eme",
    u"OCF_Pre_College_5eme", u"OCF_Pre_College_4eme", u"OCF_Pre_College_3eme",
    u"OCF_Pre_College_Autres", u"OCF_Pre_College_Segpa", u"OCF_Pre_Lycee_2ndDetermination",
    u"OCF_Pre_Lycee_Autres2nd", u"OCF_Pre_Lycee_1ereS", u"OCF_Pre_Lycee_1ereL",
    u"OCF_Pre_Lycee_1ereES", u"OCF_Pre_Lycee_1ereSTI2D", u"OCF_Pre_Lycee_1ereSTL",
    u"OCF_Pre_Lycee_1ereST2S", u"OCF_Pre_Lycee_1ereSTD2A", u"OCF_Pre_Lycee_Autres1ereTechno",
    u"OCF_Pre_Lycee_1ereAdaptation", u"OCF_Pre_Lycee_TerS", u"OCF_Pre_Lycee_TerL",
    u"OCF_Pre_Lycee_TerES", u"OCF_Pre_Lycee_TerSTI2D", u"OCF_Pre_Lycee_TerSTL",
    u"OCF_Pre_Lycee_TerST2S", u"OCF_Pre_Lycee_TerST2DA", u"OCF_Pre_Lycee_AutresTerTechno",
    u"OCF_Pre_Pro_CAP1Production", u"OCF_Pre_Pro_CAP1Services", u"OCF_Pre_Pro_CAP2Production",
    u"OCF_Pre_Pro_CAP2Services", u"OCF_Pre_Pro_2ndProBEPProduction",
    u"OCF_Pre_Pro_2ndProBEPServices", u"OCF_Pre_Pro_TerProBEPProduction",
    u"OCF_Pre_Pro_TerProBEPServices", u"OCF_Pre_Pro_1ereProBacProduction",
    u"OCF_Pre_Pro_1ereProBacServices", u"OCF_Pre_Pro_TerProBacProproduction",
    u"OCF_Pre_Pro_TerProBacServices", u"OCF_Pre_Pro_4emeTechno", u"OCF_Pre_Pro_3emeTechno",
    u"OCF_Pre_Pro_AutresPro", u"OCF_Pre_Lycee_1ereSTMG", u"OCF_Pre_Lycee_TermSTMG",
    u"OCF_Pre_Lycee_1ereS_EAT", u"OCF_Pre_Lycee_TermS_EAT", u"OCF_Pre_Lycee_1ereSTHR",
    u"OCF_Pre_Lycee_TermSTHR")

// The last predefined course of study.
constexpr TypeOrigineCreationFiliere DerniereOrigineFilierePredefinie = OCF_Pre_Lycee_TermSTHR;

// The short label a predefined course of study is created with ("6ème"); empty for the
// user's and past the last.
QString LibellesFilieresPredefinies(TypeOrigineCreationFiliere AOrigine);
// The genre a predefined course of study is created with; College for the user's and past
// the last.
TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine);
