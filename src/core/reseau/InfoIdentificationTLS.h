#pragma once

#include "core/crypto/Certificat.h"
#include "core/crypto/MagasinCertificats.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

// The client side's credentials of a TLS exchange, over OpenSSL: the target name, the
// requirement flags and the optional client certificate, with the library context they
// give every connection. The server is always checked: its chain against the system's
// trust store, its certificate against the target name; no setting turns that off.

// The credentials were built without a certificate on purpose: a second demand of the
// server is refused.
constexpr uint32_t ExigenceIdentificationFournie = 0x80;

// The owner of a connection, kept as the connection's application data: asked when the
// server wants a client certificate, it answers as OpenSSL's client-certificate callback
// does (1 with a certificate and key, 0 without, -1 to stop the handshake).
class TProprietaireConnexionTLS {
public:
    virtual int CertificatClientDemande(SSL *AContexte, X509 **ACertificat, EVP_PKEY **ACle) = 0;

protected:
    ~TProprietaireConnexionTLS() = default;
};

struct IInfoIdentificationTLS : IInterface {
    TAV_GUID("{5C3CFF3D-6964-450D-A097-3A06175F6744}")
    // With nullptr, a new connection of these credentials (owned by the caller): TLS 1.2 at
    // least, the target name checked and sent as SNI, the certificate with its key. With a
    // connection that asked for a certificate, gives it these credentials' certificate.
    virtual SSL *InitialiserContexte(SSL *AExistant) = 0;
    // The credentials to go on with once the server asked for a certificate that was not
    // supplied: those of the first certificate of the user's personal store that serves
    // client authentication, holds its key and is issued by an authority the server names;
    // else credentials that go on without one. A demand when a certificate was supplied, or
    // a second one, raises "Impossible de trouver un certificat client pour poursuivre
    // l'échange TLS - Autorité de certification :" with the server's name.
    virtual TPtr<IInfoIdentificationTLS> IdentificationCompletee(SSL *AContexte) = 0;
    // True for the client, which speaks first.
    virtual bool EstInitiateur() = 0;
};

class TInfoIdentificationTLSClient : public TObjetInterfacable, public IInfoIdentificationTLS {
    TAV_INTERFACES(TInfoIdentificationTLSClient, TObjetInterfacable, IInfoIdentificationTLS)
public:
    TInfoIdentificationTLSClient(const QString &ANomCible, const TPtr<ICertificat> &ACertificat,
                                 uint32_t AExigences);

    SSL *InitialiserContexte(SSL *AExistant) override;
    TPtr<IInfoIdentificationTLS> IdentificationCompletee(SSL *AContexte) override;
    bool EstInitiateur() override { return true; }

    void Destroy() override;

private:
    void DonnerCertificat(SSL *AContexte);

    QString FNomCible;
    TPtr<ICertificat> FCertificat;
    uint32_t FExigences;
    SSL_CTX *FContexteSsl = nullptr;
};

// TLS 1.2 at least, whatever ATls10 or the system-versions restriction say: this library's
// default security level refuses TLS 1.0 and 1.1, and it is not lowered. An empty target
// name, which would leave the server's name unchecked, raises the TLS error with EINVAL.
TPtr<IInfoIdentificationTLS> CreerInfoIdentificationTLSClient(const QString &ANomServeur,
                                                              bool ATls10,
                                                              const TPtr<ICertificat> &ACertificat,
                                                              uint32_t AExigences);

// Authorities trusted besides the system's store by every credentials made afterwards
// (nullptr: none). It adds anchors and nothing else: chains and names are checked the
// same. Only code inside the process can set it (no setting, no file), so that no account
// can widen what the program trusts; the tests trust their own authority through it.
void DefinirAutoritesTLSSupplementaires(const TPtr<IMagasinCertificats> &AMagasin);
// Those authorities, for the other TLS clients of the process (empty: none).
TPtr<IMagasinCertificats> AutoritesTLSSupplementaires();

// "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)" with the oldest OpenSSL
// error of the thread (AParDefaut, an errno value, when there is none); with a connection
// whose check of the server failed, the reason is added to the text.
[[noreturn]] void LeverErreurTLS(const SSL *AContexte, int AParDefaut);
