#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/VoeuRencontre.h"

#include <cstdint>

// The urgency of a parent-teacher meeting, PR1 the most urgent.
enum TypePrioriteRencontre : uint8_t { PR1, PR2, PR3, PR4, PR5, PR6, PR7, PR8 };
TAV_INFO_TYPE_ENUMERATION(TypePrioriteRencontre, u"PR1", u"PR2", u"PR3", u"PR4", u"PR5", u"PR6",
                          u"PR7", u"PR8")

// What is generated when a teacher teaches the pupil several subjects.
enum TypeGenreChoixMatiereRencontre : uint8_t {
    GCMR_LaPlusEnseignee,     // one meeting, for the subject taught most
    GCMR_Toutes,              // one meeting for all of them
    GCMR_PreferentielleProf,  // one meeting, for the teacher's preferred subject
    GCMR_NMatieresNRencontres // one meeting per subject
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreChoixMatiereRencontre, u"GCMR_LaPlusEnseignee", u"GCMR_Toutes",
                          u"GCMR_PreferentielleProf", u"GCMR_NMatieresNRencontres")

// Which of the pupil's classes counts.
enum TypeGenreChoixClasseRencontre : uint8_t {
    GCCR_SelonContexte,
    GCCR_ALaDateRencontre,
    GCCR_Toutes
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreChoixClasseRencontre, u"GCCR_SelonContexte",
                          u"GCCR_ALaDateRencontre", u"GCCR_Toutes")

// 0 to 8 from the two wishes: 0 for a meeting nobody needs, 1 the most urgent. A teacher's
// Indispensable weighs more than a family's.
int32_t PrioriteSelonVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);

// PR1 to PR8 for 1 to 8; any other value is the least urgent, PR8.
TypePrioriteRencontre PrioriteDeValeur(int32_t AValeur);
