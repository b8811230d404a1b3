/*
 * Ties each origin of an SMS template to a stored number, a serialised name and a default label
 * and text. The enumerator gives the number and the macro below it the matching name, while the
 * two functions take the enumerator and return the wording for a new predefined template.
 * Enumerators and names therefore have to change together, and in the same order.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made an SMS template: the user, or which predefined one. Ordinals are the stored
// values (as an Integer in the shared table).
enum TypeOrigineCreationSMSType : uint8_t {
    // Ordinals run from 0 here to 27 for OCSMST_Pre_ProfRemplacement. A new origin goes after the
    // last one: inserted higher up, it would shift the values below it and rows already stored
    // would change origin.
    OCSMST_Utilisateur,
    OCSMST_Pre_RespAbsenceEleve,
    OCSMST_Pre_RespAbsenceEleveOuverte,
    OCSMST_Pre_RespCoursManqueEleve,
    OCSMST_Pre_RespRetardEleve,
    OCSMST_Expl_ProfBonneRentree,
    OCSMST_Pre_RespRetenueEleve,
    OCSMST_Pre_RespTIGEleve,
    OCSMST_Pre_RespExclusionEleve,
    OCSMST_Pre_RespAlerteEleve,
    OCSMST_Pre_RespAbsenceRepasEleve,
    OCSMST_Pre_RespAbsenceInternatEleve,
    // Position follows the number, not the subject: this one is 12 although
    // OCSMST_Pre_RespRetardEleve is 4. Sorting the list by theme would renumber stored rows.
    OCSMST_Pre_RespRetardEleveCours,
    OCSMST_Pre_ProfMotDePasse,
    OCSMST_Pre_RespMotDePasse,
    OCSMST_Pre_PersMotDePasse,
    OCSMST_Pre_RespSanteEleve,
    OCSMST_Pre_MdsMotDePasse,
    OCSMST_Pre_EleveMotDePasse,
    OCSMST_Pre_RespMotDePasseDivers,
    OCSMST_Pre_RespPunitionAutreEleve,
    OCSMST_Pre_RespDevoirSuppEleve,
    OCSMST_Pre_RespSanctionEleve,
    OCSMST_Pre_RespIncidentEleve,
    OCSMST_Pre_ProfMotDePasseTAV,
    OCSMST_Pre_ProfRencontre,
    OCSMST_Pre_RespRencontre,
    OCSMST_Pre_ProfRemplacement
};
// One name for each enumerator, 28 in all, in the order of the declaration. A name left out or
// swapped would pair the following values with the wrong text.
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationSMSType, u"OCSMST_Utilisateur",
                          u"OCSMST_Pre_RespAbsenceEleve", u"OCSMST_Pre_RespAbsenceEleveOuverte",
                          u"OCSMST_Pre_RespCoursManqueEleve", u"OCSMST_Pre_RespRetardEleve",
                          u"OCSMST_Expl_ProfBonneRentree", u"OCSMST_Pre_RespRetenueEleve",
                          u"OCSMST_Pre_RespTIGEleve", u"OCSMST_Pre_RespExclusionEleve",
                          u"OCSMST_Pre_RespAlerteEleve", u"OCSMST_Pre_RespAbsenceRepasEleve",
                          u"OCSMST_Pre_RespAbsenceInternatEleve",
                          u"OCSMST_Pre_RespRetardEleveCours", u"OCSMST_Pre_ProfMotDePasse",
                          u"OCSMST_Pre_RespMotDePasse", u"OCSMST_Pre_PersMotDePasse",
                          u"OCSMST_Pre_RespSanteEleve", u"OCSMST_Pre_MdsMotDePasse",
                          u"OCSMST_Pre_EleveMotDePasse", u"OCSMST_Pre_RespMotDePasseDivers",
                          u"OCSMST_Pre_RespPunitionAutreEleve", u"OCSMST_Pre_RespDevoirSuppEleve",
                          u"OCSMST_Pre_RespSanctionEleve", u"OCSMST_Pre_RespIncidentEleve",
                          u"OCSMST_Pre_ProfMotDePasseTAV", u"OCSMST_Pre_ProfRencontre",
                          u"OCSMST_Pre_RespRencontre", u"OCSMST_Pre_ProfRemplacement")

// The name and text a predefined template is made with, in the interface language; empty
// for the user's origin, the alert template and outside the enumeration.
QString LibelleParDefautSMSType(TypeOrigineCreationSMSType AOrigine);
QString TexteParDefautSMSType(TypeOrigineCreationSMSType AOrigine);
