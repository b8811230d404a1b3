#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The delivery state of a sent SMS, as the gateway's status codes give it. Ordinals are the
// stored values.
enum TypeEtatSMS : uint8_t {
    ES_Inconnu,
    ES_NonEnvoye,
    ES_SMSEnAttente,
    ES_SMSEnvoye,
    ES_SMSRecu,
    ES_SMSInconnu,
    ES_SMSRejeteAvantEnvoi,
    ES_SMSAbandonne,
    ES_DestinataireInjoignable,
    ES_EnErreur,
    ES_ErreurInconnue
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatSMS, u"ES_Inconnu", u"ES_NonEnvoye", u"ES_SMSEnAttente",
                          u"ES_SMSEnvoye", u"ES_SMSRecu", u"ES_SMSInconnu",
                          u"ES_SMSRejeteAvantEnvoi", u"ES_SMSAbandonne",
                          u"ES_DestinataireInjoignable", u"ES_EnErreur", u"ES_ErreurInconnue")

using TypeEnsembleEtatSMS = TEnsembleDe<TypeEtatSMS, ES_Inconnu, ES_ErreurInconnue>;

// The states the gateway may still change: the SMS is asked about again.
inline constexpr TypeEnsembleEtatSMS EtatsSMSNonDefinitifs{
    ES_Inconnu, ES_NonEnvoye, ES_SMSEnAttente, ES_SMSEnvoye, ES_ErreurInconnue};

// -3 is an unknown state; 0 to 8 the gateway's states; any other code an unknown error.
TypeEtatSMS EtatSMSDeCode(int32_t ACode);

// The detailed form names the state behind "(code) "; the short form groups the states as a
// list shows them. An unknown error shows the gateway's text when it gave one. The gateway's
// text is only ever an argument of the texts, never a format.
QString LibelleEtatSMS(TypeEtatSMS AEtat, int32_t ACode, const QString &AErreur, bool ADetaille);
