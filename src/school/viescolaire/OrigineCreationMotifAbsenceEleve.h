/*
 * Lists the origins of a pupil absence reason and registers their names for serialisation.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a pupil absence reason: the user, or which predefined one. The names are spelled
// as stored; ordinals are the stored values.
enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
    // Value 0, so a zero-initialised origin reads as the user's.
    OCMAE_Utilisateur,
    OCMAE_Expl_Infirmerie,
    OCMAE_Expl_MaladieAvecCertificat,
    OCMAE_Expl_MaladieSansCertificat,
    OCMAE_Expl_RDVMedicalExterieur,
    OCMAE_Expl_VisiteMedicale,
    OCMAE_Expl_ConvocationAdministrative,
    // Much of the list looks alphabetical, but do not insert by name: a value added just before
    // this one would move it from 7 to 8, the number already stored for
    // OCMAE_Expl_ExclusionTemporaire.
    OCMAE_Expl_Divers,
    OCMAE_Expl_ExclusionTemporaire,
    OCMAE_Expl_ProblemeDeTransport,
    // The double l belongs to the stored spelling, here and in the name list below.
    OCMAE_Expl_RaisonFamilliale,
    OCMAE_Expl_RDVAssistanteSociale,
    OCMAE_Expl_RDVCOP,
    OCMAE_Expl_ReunionAutre,
    OCMAE_Expl_ReunionDelegues,
    OCMAE_Expl_ReunionFSE,
    OCMAE_Expl_SansExcuses,
    OCMAE_Expl_SortieScolaire,
    OCMAE_Expl_StageEntreprise,
    // Ordinal 19, the last one; a new reason goes after it, in the enum and in the name list, to
    // leave the stored numbers as they are.
    OCMAE_Expl_MotifNonEncoreConnu
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMotifAbsenceEleve, u"OCMAE_Utilisateur",
                          u"OCMAE_Expl_Infirmerie", u"OCMAE_Expl_MaladieAvecCertificat",
                          u"OCMAE_Expl_MaladieSansCertificat", u"OCMAE_Expl_RDVMedicalExterieur",
                          u"OCMAE_Expl_VisiteMedicale", u"OCMAE_Expl_ConvocationAdministrative",
                          u"OCMAE_Expl_Divers", u"OCMAE_Expl_ExclusionTemporaire",
                          u"OCMAE_Expl_ProblemeDeTransport", u"OCMAE_Expl_RaisonFamilliale",
                          u"OCMAE_Expl_RDVAssistanteSociale", u"OCMAE_Expl_RDVCOP",
                          u"OCMAE_Expl_ReunionAutre", u"OCMAE_Expl_ReunionDelegues",
                          u"OCMAE_Expl_ReunionFSE", u"OCMAE_Expl_SansExcuses",
                          u"OCMAE_Expl_SortieScolaire", u"OCMAE_Expl_StageEntreprise",
                          u"OCMAE_Expl_MotifNonEncoreConnu")
