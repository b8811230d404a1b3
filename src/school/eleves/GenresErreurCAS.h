/*
 * Gives the types that describe a failed single sign-on login the names and ordinals they are
 * stored with. Two enumerations, the user profile and the precise cause, come from included
 * headers and receive just their names here; the others are both declared and named. Names are
 * matched to values by position, so each list must follow the order of its enumeration.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "school/types/ErreurCAS.h"
#include "school/types/ParamAuthCas.h"

#include <cstdint>

// The profile a single sign-on login was tried under, as the journal stores it.
TAV_INFO_TYPE_ENUMERATION(TypeProfilUtilisateurCas, u"pucInconnu", u"pucProfesseurs", u"pucEleves",
                          u"pucParents", u"pucMaitresDeStage", u"pucInspecteurs",
                          u"pucPersonnelsAdministratifs", u"pucPersonnelsTechniques")

// The kinds and causes of a failed single sign-on login, the state of the case and the
// channels its resolution is reported by. Ordinals are the stored values.
enum TypeGenreErreurCAS : uint8_t {
    // Values run from 0 to 3 in this order. A new kind belongs at the end, so that stored numbers
    // keep their meaning.
    GEC_Connexion,
    GEC_Securite,
    GEC_ConfigurationSAML,
    GEC_Reconnaissance
};
// Four names for four values, in the same order; a missing or swapped name would label the later
// kinds wrongly.
TAV_INFO_TYPE_ENUMERATION(TypeGenreErreurCAS, u"GEC_Connexion", u"GEC_Securite",
                          u"GEC_ConfigurationSAML", u"GEC_Reconnaissance")

enum TypeEtatErreurCAS : uint8_t {
    // Values run from 0 to 5. If a state were inserted before EEC_Corrigee, that state would move
    // from 4 to 5 and a stored 4 would be read as the new one.
    EEC_EnErreur,
    EEC_EnAttentePremiereConnexion,
    // Kept apart from the plain waiting state because here the resolution is also to be reported.
    EEC_EnAttentePremiereConnexionAvecSignalement,
    // Distinct from EEC_EnErreur, so a case that fails again can be told from a first failure.
    EEC_ANouveauEnErreur,
    EEC_Corrigee,
    EEC_CorrigeeALoguer
};
// A new state has to be added here as well as in the enumeration, at the same position.
TAV_INFO_TYPE_ENUMERATION(TypeEtatErreurCAS, u"EEC_EnErreur", u"EEC_EnAttentePremiereConnexion",
                          u"EEC_EnAttentePremiereConnexionAvecSignalement", u"EEC_ANouveauEnErreur",
                          u"EEC_Corrigee", u"EEC_CorrigeeALoguer")

enum TypeGenreSignalementResolutionCAS : uint8_t { GSRC_SMS, GSRC_Mail };
using TypeGenresSignalementResolutionCAS =
    TEnsembleDe<TypeGenreSignalementResolutionCAS, GSRC_SMS, GSRC_Mail>;
// The set type declared next takes 0 and 1 as its bounds, the ordinals of GSRC_SMS and GSRC_Mail.
// A third channel would need the upper bound raised here and the last value changed in
// TEnsembleDe.
TAV_INFO_TYPE_ENUMERATION(TypeGenreSignalementResolutionCAS, u"GSRC_SMS", u"GSRC_Mail")
TAV_INFO_TYPE_ENSEMBLE(TypeGenresSignalementResolutionCAS, TypeGenreSignalementResolutionCAS, 0, 1)

// The precise cause, as the journal stores it.
TAV_INFO_TYPE_ENUMERATION(TypeErreurCAS, u"eCAS_IdentifiantSujet", u"eCAS_IdentifiantSAML",
                          u"eCAS_AttributsSAML", u"eCAS_FormatSAML_Result",
                          u"eCAS_FormatSAML_Namespace", u"eCAS_samlValidate_Statut",
                          u"eCAS_samlValidate_Message", u"eCAS_serviceValidate_Statut",
                          u"eCAS_serviceValidate_Message", u"eCAS_TicketManquant",
                          u"eCAS_MethodeValidation", u"eCAS_AucunTrouve_IdCAS_sansSAML",
                          u"eCAS_AucunTrouve_IdCAS_avecSAML", u"eCAS_AucunTrouve_Identite",
                          u"eCAS_AucunTrouve_Identite_errIdCAS", u"eCAS_AucunTrouve_IdDorvane",
                          u"eCAS_AucunTrouve_URLEspace", u"eCAS_AucunTrouve_AccesRefuse",
                          u"eCAS_Conf_RNE", u"eCAS_Conf_URLServeurCAS", u"eCAS_Conf_Autres",
                          u"eCAS_Conf_Certificat_NonDefini", u"eCAS_Conf_URLService_NonDefini",
                          u"eCAS_Conf_Certificat_errService", u"eCAS_Plusieurs_IdCAS",
                          u"eCAS_Plusieurs_Identite_Espaces", u"eCAS_Plusieurs_Identite_Homonymes",
                          u"eCAS_Plusieurs_Identite_CP_Espaces",
                          u"eCAS_Plusieurs_Identite_CP_Homonymes", u"eCAS_Plusieurs_IdDorvane")
