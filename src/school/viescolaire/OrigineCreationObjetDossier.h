/*
 * Lists the origins of the objects of pupil files and of their sub-categories, and registers the
 * names of both for serialisation. The two enums are numbered separately, so a stored number means
 * nothing without knowing which of them it belongs to.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a sub-category of file objects. Ordinals are the stored values.
enum TypeOrigineCreationSousCategorieObjetDossier : uint8_t {
    OCSCOD_Utilisateur,
    OCSCOD_AtteintesAAutrui,
    OCSCOD_AtteintesALaSecurite,
    OCSCOD_AtteintesAuxBiens,
    OCSCOD_AutresFaitsDeViolence
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationSousCategorieObjetDossier, u"OCSCOD_Utilisateur",
                          u"OCSCOD_AtteintesAAutrui", u"OCSCOD_AtteintesALaSecurite",
                          u"OCSCOD_AtteintesAuxBiens", u"OCSCOD_AutresFaitsDeViolence")

// Who made an object of pupil files: the user, a reserved object (Pre_) or an example
// (Expl_). Ordinals are the stored values.
enum TypeOrigineCreationObjetDossier : uint8_t {
    // Value 0 in both enums, so a zero-initialised origin reads as the user's.
    OCOD_Utilisateur,
    OCOD_Pre_Stage_EnvoieCourrier,
    OCOD_Expl_Stage_EnvoiFax,
    OCOD_Expl_Stage_VisiteEntreprise,
    OCOD_Expl_Stage_AppelTel,
    OCOD_Expl_Stage_Autres,
    OCOD_Expl_Social_AccidentParent,
    OCOD_Expl_Social_DecesFratrie,
    // The capital A is repeated in the name list; change neither spelling alone.
    OCOD_Expl_Social_DecesPArent,
    OCOD_Expl_Social_Demenagement,
    OCOD_Expl_Social_Divorce,
    OCOD_Expl_Social_MaladieParent,
    OCOD_Expl_Sante_Accident,
    OCOD_Expl_Sante_Maladie,
    OCOD_Expl_Sante_Hospitalisation,
    OCOD_Expl_Comportement_ViolencePhysique,
    OCOD_Expl_Comportement_Insulte,
    OCOD_Expl_Comportement_ViolenceVerbale,
    OCOD_Expl_Comportement_Degradation,
    OCOD_Expl_Comportement_Vols,
    OCOD_Expl_Comportement_Incivisme,
    OCOD_Expl_Comportement_Dissipation,
    // The reserved objects are not contiguous: they are 1, 22 and 23, with examples between and
    // after them. Test for them by value, not by a range.
    OCOD_Pre_Absenteisme_SignalementALaFamille,
    OCOD_Pre_Absenteisme_SignalementAcademique,
    OCOD_Expl_AbsencesNonJustifieesMultiples,
    // The behaviour examples resume here at 25 to 27, after a first run from 15 to 21. Moving
    // these three up beside the others would renumber the objects stored as 22 to 24.
    OCOD_Expl_Comportement_JetsPierreOuAutres,
    OCOD_Expl_Comportement_IntrusionPersonneEtrangere,
    OCOD_Expl_Comportement_FausseAlarme
};
// Same order as the enumerators, from 0 to 27; a value added to the enum needs its name at the
// same position here.
TAV_INFO_TYPE_ENUMERATION(
    TypeOrigineCreationObjetDossier, u"OCOD_Utilisateur", u"OCOD_Pre_Stage_EnvoieCourrier",
    u"OCOD_Expl_Stage_EnvoiFax", u"OCOD_Expl_Stage_VisiteEntreprise", u"OCOD_Expl_Stage_AppelTel",
    u"OCOD_Expl_Stage_Autres", u"OCOD_Expl_Social_AccidentParent", u"OCOD_Expl_Social_DecesFratrie",
    u"OCOD_Expl_Social_DecesPArent", u"OCOD_Expl_Social_Demenagement", u"OCOD_Expl_Social_Divorce",
    u"OCOD_Expl_Social_MaladieParent", u"OCOD_Expl_Sante_Accident", u"OCOD_Expl_Sante_Maladie",
    u"OCOD_Expl_Sante_Hospitalisation", u"OCOD_Expl_Comportement_ViolencePhysique",
    u"OCOD_Expl_Comportement_Insulte", u"OCOD_Expl_Comportement_ViolenceVerbale",
    u"OCOD_Expl_Comportement_Degradation", u"OCOD_Expl_Comportement_Vols",
    u"OCOD_Expl_Comportement_Incivisme", u"OCOD_Expl_Comportement_Dissipation",
    u"OCOD_Pre_Absenteisme_SignalementALaFamille", u"OCOD_Pre_Absenteisme_SignalementAcademique",
    u"OCOD_Expl_AbsencesNonJustifieesMultiples", u"OCOD_Expl_Comportement_JetsPierreOuAutres",
    u"OCOD_Expl_Comportement_IntrusionPersonneEtrangere", u"OCOD_Expl_Comportement_FausseAlarme")
