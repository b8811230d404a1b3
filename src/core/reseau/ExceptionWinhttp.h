#pragma once

#include "core/socle/Exceptions.h"

#include <QString>
#include <cstdint>

// The failure of an HTTP exchange, under the error numbers of the platform's HTTP stack so
// that callers and messages that test them keep working: the transport's failures are
// mapped onto them once (CodeWinHttpDeCurl).
class EExceptionWinhttp : public Exception {
public:
    // Code 0: "Échec de la requête http". Otherwise "Échec de la requête http (%0:s -
    // 0x%1:.8x) : %2:s" with the operation's name, or without it "Échec de la requête http
    // (0x%0:.8x) : %1:s"; an empty ATexte takes the stack's own text for the code
    // ("Erreur non précisée." for those it has none for).
    EExceptionWinhttp(uint32_t ACode, const QString &ANomOperation,
                      const QString &ATexte = QString());
    QString ClassName() const override { return QStringLiteral("EExceptionWinhttp"); }

    uint32_t FCode;
};

// The numbers this program meets.
constexpr uint32_t ErreurWinHttpParametreInvalide = 87; // the system's own
constexpr uint32_t ErreurWinHttpTimeout = 12002;
constexpr uint32_t ErreurWinHttpInterne = 12004;
constexpr uint32_t ErreurWinHttpUrlInvalide = 12005;
constexpr uint32_t ErreurWinHttpSchemaNonReconnu = 12006;
constexpr uint32_t ErreurWinHttpNomNonResolu = 12007;
constexpr uint32_t ErreurWinHttpOptionInvalide = 12009;
constexpr uint32_t ErreurWinHttpConnexionImpossible = 12029;
constexpr uint32_t ErreurWinHttpConnexionInterrompue = 12030;
constexpr uint32_t ErreurWinHttpRenvoyer = 12032;
constexpr uint32_t ErreurWinHttpDateCertificat = 12037;
constexpr uint32_t ErreurWinHttpNomCertificat = 12038;
constexpr uint32_t ErreurWinHttpCertificatClient = 12044;
constexpr uint32_t ErreurWinHttpAutoriteInconnue = 12045;
constexpr uint32_t ErreurWinHttpEnteteInvalide = 12153;
constexpr uint32_t ErreurWinHttpEchecSecurite = 12175;
constexpr uint32_t ErreurWinHttpReponseTropLongue = 12184;

// The operation numbers of an asynchronous failure: 1 "API_RECEIVE_RESPONSE",
// 2 "API_QUERY_DATA_AVAILABLE", 3 "API_READ_DATA", 4 "API_WRITE_DATA", 5 "API_SEND_REQUEST",
// any other an empty name.
QString NomApiWinHttp(uint64_t AOperation);

// A libcurl result (CURLcode) as the stack's number; AResultatVerification is the
// certificate check's result (X509_V_*), which tells apart a name, a date and an authority.
uint32_t CodeWinHttpDeCurl(int ACodeCurl, long AResultatVerification);
