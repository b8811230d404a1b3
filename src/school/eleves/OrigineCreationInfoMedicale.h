/*
 * Numbers the origins a medical information can have and registers their names for serialisation.
 * The ordinal does double duty: it is the stored value and the position in the label table behind
 * LibelleInfoMedicalePredefinie. Moving or removing an enumerator would therefore change both the
 * meaning of stored data and the labels shown.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a medical information: a user, or one of the 28 predefined ones (each at most
// once). Ordinals are the stored values.
enum TypeOrigineCreationInfoMedicale : uint8_t {
    // Must stay at 0, the position the label table leaves without text.
    OCIFM_Utilisateur,
    // Vaccines take ordinals 1 to 5.
    OCIFM_Pre_Vaccin_Tetanos,
    OCIFM_Pre_Vaccin_BCG,
    OCIFM_Pre_Vaccin_HepatiteB,
    OCIFM_Pre_Vaccin_ROR,
    OCIFM_Pre_Vaccin_DTPolio,
    // Allergens take ordinals 6 to 20, medicines such as aspirin included.
    OCIFM_Pre_Allergene_Arachide,
    OCIFM_Pre_Allergene_Oeuf,
    OCIFM_Pre_Allergene_Lait,
    OCIFM_Pre_Allergene_Soja,
    OCIFM_Pre_Allergene_Poisson,
    OCIFM_Pre_Allergene_Gluten,
    OCIFM_Pre_Allergene_FruitsCoques,
    OCIFM_Pre_Allergene_Crustaces,
    OCIFM_Pre_Allergene_Acariens,
    OCIFM_Pre_Allergene_Graminees,
    OCIFM_Pre_Allergene_Pollens,
    OCIFM_Pre_Allergene_Aspirine,
    OCIFM_Pre_Allergene_Chlore,
    OCIFM_Pre_Allergene_Peniciline,
    OCIFM_Pre_Allergene_Cortisone,
    // Dietary restrictions take ordinals 21 to 23.
    OCIFM_Pre_Restriction_Casher,
    OCIFM_Pre_Restriction_Halal,
    OCIFM_Pre_Restriction_Vegetarien,
    // Learning disabilities take ordinals 24 to 28, the end of the range.
    OCIFM_Pre_Handicap_Dyslexie,
    OCIFM_Pre_Handicap_Dyspraxie,
    OCIFM_Pre_Handicap_Dysphasie,
    OCIFM_Pre_Handicap_Dysgraphie,
    OCIFM_Pre_Handicap_Dyscalculie
};
// The 29 names are listed in ordinal order, one per enumerator, so a new value needs its name at
// the same position here.
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationInfoMedicale, u"OCIFM_Utilisateur",
                          u"OCIFM_Pre_Vaccin_Tetanos", u"OCIFM_Pre_Vaccin_BCG",
                          u"OCIFM_Pre_Vaccin_HepatiteB", u"OCIFM_Pre_Vaccin_ROR",
                          u"OCIFM_Pre_Vaccin_DTPolio", u"OCIFM_Pre_Allergene_Arachide",
                          u"OCIFM_Pre_Allergene_Oeuf", u"OCIFM_Pre_Allergene_Lait",
                          u"OCIFM_Pre_Allergene_Soja", u"OCIFM_Pre_Allergene_Poisson",
                          u"OCIFM_Pre_Allergene_Gluten", u"OCIFM_Pre_Allergene_FruitsCoques",
                          u"OCIFM_Pre_Allergene_Crustaces", u"OCIFM_Pre_Allergene_Acariens",
                          u"OCIFM_Pre_Allergene_Graminees", u"OCIFM_Pre_Allergene_Pollens",
                          u"OCIFM_Pre_Allergene_Aspirine", u"OCIFM_Pre_Allergene_Chlore",
                          u"OCIFM_Pre_Allergene_Peniciline", u"OCIFM_Pre_Allergene_Cortisone",
                          u"OCIFM_Pre_Restriction_Casher", u"OCIFM_Pre_Restriction_Halal",
                          u"OCIFM_Pre_Restriction_Vegetarien", u"OCIFM_Pre_Handicap_Dyslexie",
                          u"OCIFM_Pre_Handicap_Dyspraxie", u"OCIFM_Pre_Handicap_Dysphasie",
                          u"OCIFM_Pre_Handicap_Dysgraphie", u"OCIFM_Pre_Handicap_Dyscalculie")

// The label a predefined information is created with; empty for OCIFM_Utilisateur.
QString LibelleInfoMedicalePredefinie(TypeOrigineCreationInfoMedicale AOrigine);
