/*
 * Gives each cause of a failed CAS login a one-byte value, from 0 to 29. There is no value for
 * success: 0 is already a failure, so a caller must record the absence of an error some other way.
 */
#pragma once

#include <cstdint>

// Why a login through the single-sign-on server failed; stored by its ordinal.
enum TypeErreurCAS : uint8_t {
    // New causes go after the last one, since inserting one earlier would shift the ordinals and
    // give stored values another meaning.
    eCAS_IdentifiantSujet,
    eCAS_IdentifiantSAML,
    eCAS_AttributsSAML,
    eCAS_FormatSAML_Result,
    eCAS_FormatSAML_Namespace,
    eCAS_samlValidate_Statut,
    eCAS_samlValidate_Message,
    eCAS_serviceValidate_Statut,
    eCAS_serviceValidate_Message,
    eCAS_TicketManquant,
    eCAS_MethodeValidation,
    eCAS_AucunTrouve_IdCAS_sansSAML,
    eCAS_AucunTrouve_IdCAS_avecSAML,
    eCAS_AucunTrouve_Identite,
    eCAS_AucunTrouve_Identite_errIdCAS,
    eCAS_AucunTrouve_IdDorvane,
    eCAS_AucunTrouve_URLEspace,
    eCAS_AucunTrouve_AccesRefuse,
    eCAS_Conf_RNE,
    eCAS_Conf_URLServeurCAS,
    eCAS_Conf_Autres,
    eCAS_Conf_Certificat_NonDefini,
    eCAS_Conf_URLService_NonDefini,
    eCAS_Conf_Certificat_errService,
    eCAS_Plusieurs_IdCAS,
    eCAS_Plusieurs_Identite_Espaces,
    eCAS_Plusieurs_Identite_Homonymes,
    eCAS_Plusieurs_Identite_CP_Espaces,
    eCAS_Plusieurs_Identite_CP_Homonymes,
    eCAS_Plusieurs_IdDorvane
};
