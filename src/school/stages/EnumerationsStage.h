/*
 * Defines three enumerations and, for each, a set type that can hold several of its values at
 * once. Each enumeration is registered with its value names, and each set with its lowest and
 * highest ordinal. A new value therefore has to be added to the enumerators, the name list, the
 * set's last value and the registered upper bound together.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The small enumerations an internship carries. Ordinals are the stored values.

// A document received back from an internship.
enum TypeDocumentsReceptionnes : uint8_t {
    tdsr_Aucun,
    tdsr_Attestation,
    tdsr_CompteRenduMDS,
    tdsr_CompteRenduProf
};
// The names follow the enumerators' order, since nothing else here ties a name to its value.
TAV_INFO_TYPE_ENUMERATION(TypeDocumentsReceptionnes, u"tdsr_Aucun", u"tdsr_Attestation",
                          u"tdsr_CompteRenduMDS", u"tdsr_CompteRenduProf")
using TypesDocumentsReceptionnes =
    TEnsembleDe<TypeDocumentsReceptionnes, tdsr_Aucun, tdsr_CompteRenduProf>;
TAV_INFO_TYPE_ENSEMBLE(TypesDocumentsReceptionnes, TypeDocumentsReceptionnes, 0, 3)

// The signatures of an internship agreement.
enum TypeEtatConventionStage : uint8_t {
    tecs_Aucun,
    tecs_SignatureEntreprise,
    tecs_SignatureEleve
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatConventionStage, u"tecs_Aucun", u"tecs_SignatureEntreprise",
                          u"tecs_SignatureEleve")
using TypesEtatConventionStage =
    TEnsembleDe<TypeEtatConventionStage, tecs_Aucun, tecs_SignatureEleve>;
TAV_INFO_TYPE_ENSEMBLE(TypesEtatConventionStage, TypeEtatConventionStage, 0, 2)

// Lodging and meals of an internship.
enum TypeOptionStage : uint8_t {
    tOST_LogeSurPlace,
    tOST_RepasMidiEtablissement,
    tOST_RepasSoirEtablissement
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionStage, u"tOST_LogeSurPlace", u"tOST_RepasMidiEtablissement",
                          u"tOST_RepasSoirEtablissement")
using TypeOptionsStage =
    TEnsembleDe<TypeOptionStage, tOST_LogeSurPlace, tOST_RepasSoirEtablissement>;
// The bounds 0 and 2 are the ordinals of tOST_LogeSurPlace and tOST_RepasSoirEtablissement.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsStage, TypeOptionStage, 0, 2)
