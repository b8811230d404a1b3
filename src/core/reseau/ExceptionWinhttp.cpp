/*
 * Gives HTTP failures one set of error numbers and a French message for each. A libcurl result and
 * the certificate check's result go through CodeWinHttpDeCurl, which picks the number. The
 * exception's constructor hands a number, an operation name and an optional text to
 * MessageWinhttp, which chooses one of three sentences and turns to TexteParDefaut when no text
 * was given. Nothing is kept between calls.
 */
#include "core/reseau/ExceptionWinhttp.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

// The placeholders are numbered, so the arguments MessageWinhttp passes to Format must keep this
// order: code then text, or name, code, text. The code is padded to eight hexadecimal digits: 87
// shows as 0x00000057.
TAV_RESSOURCE(ExceptionWinhttp, RS_EchecWinhttp, "Échec de la requête http")
TAV_RESSOURCE(ExceptionWinhttp, RS_EchecWinhttp_DS, "Échec de la requête http (0x%0:.8x) : %1:s")
TAV_RESSOURCE(ExceptionWinhttp, RS_EchecWinhttp_SDS,
              "Échec de la requête http (%0:s - 0x%1:.8x) : %2:s")
TAV_RESSOURCE(ExceptionWinhttp, RS_WinHttpInvalidHeader, "Entête HTTP invalide.")
TAV_RESSOURCE(ExceptionWinhttp, RS_WinHttpAutoProxyServiceError,
              "Auncun proxy n'a pu être localisé pour l'URL spécifiée.")
TAV_RESSOURCE(ExceptionWinhttp, RS_WinHttpClientCertNoPrivateKey,
              "Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.")
TAV_RESSOURCE(ExceptionWinhttp, RS_WinHttpClientCertNoAccessPrivateKey,
              "L'application n'a pas les privilèges requis pour accéder à la clé privée associée "
              "au certificat client.")
TAV_RESSOURCE(ExceptionWinhttp, RS_AutreErreurWinHttp, "Erreur non précisée.")

namespace {

// Four codes have a sentence of their own; any other, a timeout (12002) included, gets the
// unspecified-error text.
QString TexteParDefaut(uint32_t ACode) {
    switch (ACode) {
    case ErreurWinHttpEnteteInvalide:
        return ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_WinHttpInvalidHeader);
    case 12178:
        return ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_WinHttpAutoProxyServiceError);
    case 12185:
        return ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_WinHttpClientCertNoPrivateKey);
    case 12186:
        return ChargerChaineRessourceTraduite(
            ExceptionWinhttp_RS_WinHttpClientCertNoAccessPrivateKey);
    default: return ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_AutreErreurWinHttp);
    }
}

QString MessageWinhttp(uint32_t ACode, const QString &ANomOperation, const QString &ATexte) {
    // Code 0 wins over the rest: the operation's name and the text are dropped even when they were
    // given.
    if (ACode == 0) return ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_EchecWinhttp);
    const QString texte = ATexte.isEmpty() ? TexteParDefaut(ACode) : ATexte;
    if (!ANomOperation.isEmpty())
        return Format(ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_EchecWinhttp_SDS),
                      ANomOperation, ACode, texte);
    return Format(ChargerChaineRessourceTraduite(ExceptionWinhttp_RS_EchecWinhttp_DS), ACode,
                  texte);
}

} // namespace

// The message is built before the base class exists, which is why MessageWinhttp is a free
// function. FCode keeps the bare number so that a handler can test it without reading the text.
EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode, const QString &ANomOperation,
                                     const QString &ATexte)
    : Exception(MessageWinhttp(ACode, ANomOperation, ATexte)), FCode(ACode) {}

// The empty name given for an unknown number also suits the exception's constructor, which then
// takes the sentence without a name.
QString NomApiWinHttp(uint64_t AOperation) {
    switch (AOperation) {
    case 1: return QStringLiteral("API_RECEIVE_RESPONSE");
    case 2: return QStringLiteral("API_QUERY_DATA_AVAILABLE");
    case 3: return QStringLiteral("API_READ_DATA");
    case 4: return QStringLiteral("API_WRITE_DATA");
    case 5: return QStringLiteral("API_SEND_REQUEST");
    default: return QString();
    }
}

uint32_t CodeWinHttpDeCurl(int ACodeCurl, long AResultatVerification) {
    // The parameter is a plain int so that the header does not need curl's own; it becomes a
    // CURLcode again here.
    switch (CURLcode(ACodeCurl)) {
    case CURLE_OPERATION_TIMEDOUT: return ErreurWinHttpTimeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return ErreurWinHttpNomNonResolu;
    case CURLE_COULDNT_CONNECT: return ErreurWinHttpConnexionImpossible;
    // These failures come after a connection was reached, during sending or receiving, so they are
    // kept apart from CURLE_COULDNT_CONNECT above.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return ErreurWinHttpConnexionInterrompue;
    case CURLE_PEER_FAILED_VERIFICATION:
        // Only this result reads AResultatVerification. An expired certificate, for example, gives
        // X509_V_ERR_CERT_HAS_EXPIRED and so 12037.
        switch (AResultatVerification) {
        // libcurl checks the name itself once the chain is good, and reports the mismatch
        // as unspecified (or leaves the result at 0).
        case X509_V_OK:
        case X509_V_ERR_UNSPECIFIED:
        case X509_V_ERR_HOSTNAME_MISMATCH:
        case X509_V_ERR_IP_ADDRESS_MISMATCH: return ErreurWinHttpNomCertificat;
        case X509_V_ERR_CERT_NOT_YET_VALID:
        case X509_V_ERR_CERT_HAS_EXPIRED: return ErreurWinHttpDateCertificat;
        // Whatever else the check found, such as a self-signed certificate or an unknown issuer,
        // is reported as 12045.
        default: return ErreurWinHttpAutoriteInconnue;
        }
    // Handshake, engine, cipher and local certificate file failures share one number, 12175; the
    // check's result is not consulted for them.
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT: return ErreurWinHttpEchecSecurite;
    // CURLE_OK has no case and would come out as 12004, so call this only once a transfer has
    // failed.
    default: return ErreurWinHttpInterne;
    }
}
