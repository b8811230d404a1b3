#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a lateness reason: the user, or which predefined one. The names are spelled as
// stored; ordinals are the stored values. Scoped: its bare names are those of the mark-sheet
// templates' origins.
enum class TypeOrigineCreationMotifRetard : uint8_t {
    OCMR_Utilisateur,
    OCMR_Expl_ConvocationAdministrative,
    OCMR_Expl_Divers,
    OCMR_Expl_ProblemeDeReveil,
    OCMR_Expl_ProblemeDeTransport,
    OCMR_Expl_RaisonFamilliale,
    OCMR_Expl_RDVAssistanteSociale,
    OCMR_Expl_RDVCOP,
    OCMR_Expl_RDVMedecinScolaire,
    OCMR_Expl_RDVMedicalExterieur,
    OCMR_Expl_ReunionAutre,
    OCMR_Expl_ReunionDelegues,
    OCMR_Expl_ReunionFSE,
    OCMR_Expl_SansExcuses,
    OCMR_Expl_MotifNonEncoreConnu
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMotifRetard, u"OCMR_Utilisateur",
                          u"OCMR_Expl_ConvocationAdministrative", u"OCMR_Expl_Divers",
                          u"OCMR_Expl_ProblemeDeReveil", u"OCMR_Expl_ProblemeDeTransport",
                          u"OCMR_Expl_RaisonFamilliale", u"OCMR_Expl_RDVAssistanteSociale",
                          u"OCMR_Expl_RDVCOP", u"OCMR_Expl_RDVMedecinScolaire",
                          u"OCMR_Expl_RDVMedicalExterieur", u"OCMR_Expl_ReunionAutre",
                          u"OCMR_Expl_ReunionDelegues", u"OCMR_Expl_ReunionFSE",
                          u"OCMR_Expl_SansExcuses", u"OCMR_Expl_MotifNonEncoreConnu")
using TypeOriginesCreationMotifRetard =
    TEnsembleDe<TypeOrigineCreationMotifRetard, TypeOrigineCreationMotifRetard::OCMR_Utilisateur,
                TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu>;

// The predefined reasons the parents may give.
inline constexpr TypeOriginesCreationMotifRetard MotifsRetardADispositionParents{
    TypeOrigineCreationMotifRetard::OCMR_Expl_Divers,
    TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport,
    TypeOrigineCreationMotifRetard::OCMR_Expl_RaisonFamilliale};
// The predefined reasons not settled by the administration.
inline constexpr TypeOriginesCreationMotifRetard MotifsRetardNonReglesAdministrativement{
    TypeOrigineCreationMotifRetard::OCMR_Expl_Divers,
    TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeReveil,
    TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport,
    TypeOrigineCreationMotifRetard::OCMR_Expl_RaisonFamilliale,
    TypeOrigineCreationMotifRetard::OCMR_Expl_RDVMedicalExterieur,
    TypeOrigineCreationMotifRetard::OCMR_Expl_SansExcuses,
    TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu};
