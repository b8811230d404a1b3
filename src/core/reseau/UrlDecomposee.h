#pragma once

#include <QString>
#include <cstdint>

// A URL cut into what the HTTP client needs, and built back. Only "http" and "https" are
// schemes of the client; a scheme of the program's own ("monschema://...") is set aside
// in Protocole and the rest read as an HTTP URL. User name and password stand as written
// (no percent decoding).
struct TypeUrlDecomposee {
    bool Https = false;
    // As written for the program's own scheme; empty when the URL had no recognised one.
    QString Protocole;
    QString NomServeur;
    // The scheme's default (80, 443) when the URL gives none.
    uint16_t PortTcp = 0;
    QString Identifiant;
    QString MotDePasse;
    // The path, from its "/".
    QString ParamUrl;
    // The query and the fragment, from their "?" or "#".
    QString ExtraInfo;

    // False, the fields but Protocole left as they were, when the URL does not decompose:
    // no scheme, an unknown one, no host, a ":" in the host outside an IPv6 literal's
    // brackets, a port that is not one to five ASCII digits from 1 to 65535, a password
    // without a user name. A URL that decomposes is built back into one that decomposes
    // into the same fields.
    bool TrySetUrlComplete(const QString &AUrl);
    // The same, raising EExceptionWinhttp 12006 (unrecognised scheme) or 12005 (invalid URL)
    // named "WinHttpCrackUrl".
    void SetUrlComplete(const QString &AUrl);
    // The default port is left out. False, and an empty result, without a host.
    bool TryGetUrlComplete(QString &AUrl) const;
    // Raises EExceptionWinhttp 12005 named "WinHttpCreateUrl".
    QString GetUrlComplete() const;

    // "Authorization: Basic " and the Base64 of "user:password" in the ANSI code page; empty
    // without a user name.
    QString AuthentificationBasique() const;
};

// The text in the ANSI code page (a character it lacks becomes its replacement), then
// standard Base64 without line breaks.
QString EncoderBase64Ansi(const QString &ATexte);
