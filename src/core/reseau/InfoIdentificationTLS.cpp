/*
 * Builds the client credentials of TLS connections and raises the errors of their set-up. Each
 * credentials object owns one SSL_CTX, made in its constructor with the trust store and the
 * checks, and InitialiserContexte draws connections from it. When a server asks for a certificate,
 * OpenSSL calls DemandeCertificatClient, which passes the question to the connection's owner.
 * IdentificationCompletee then supplies the credentials to go on with, whose certificate
 * InitialiserContexte can put on the same connection. The extra authorities are shared by the
 * process and read when a context is built.
 */
#include "core/reseau/InfoIdentificationTLS.h"

#include "core/crypto/ContexteCertificat.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

TAV_RESSOURCE(InfoIdentificationTLS, RS_EchecTLS_DS,
              "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)")
TAV_RESSOURCE(InfoIdentificationTLS, RS_CertificatClientIntrouvable,
              "Impossible de trouver un certificat client pour poursuivre l'échange TLS - "
              "Autorité de certification :")

namespace {

// A change reaches only contexts built afterwards: NouveauContexteClient copies the entries into
// each new trust store.
TPtr<IMagasinCertificats> GAutoritesSupplementaires;

// Sixteen bytes hold the longer of the two forms, an IPv6 address; the parsed bytes themselves are
// not used.
bool EstAdresseIP(const QByteArray &ANom) {
    unsigned char adresse[16];
    return ::inet_pton(AF_INET, ANom.constData(), adresse) == 1 ||
           ::inet_pton(AF_INET6, ANom.constData(), adresse) == 1;
}

// The connection's owner answers; a connection that has none goes on without a certificate.
int DemandeCertificatClient(SSL *AContexte, X509 **ACertificat, EVP_PKEY **ACle) {
    auto *proprietaire = static_cast<TProprietaireConnexionTLS *>(SSL_get_app_data(AContexte));
    return proprietaire ? proprietaire->CertificatClientDemande(AContexte, ACertificat, ACle) : 0;
}

// LeverErreurTLS does not return, so each failure after SSL_CTX_new must free the context before
// calling it.
SSL_CTX *NouveauContexteClient() {
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx) LeverErreurTLS(nullptr, ENOMEM);
    // Whatever the caller accepts: the library's default level refuses older versions, and
    // it is not lowered.
    if (SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) != 1 ||
        SSL_CTX_set_default_verify_paths(ctx) != 1) {
        SSL_CTX_free(ctx);
        LeverErreurTLS(nullptr, EINVAL);
    }
    if (GAutoritesSupplementaires) {
        X509_STORE *confiance = SSL_CTX_get_cert_store(ctx);
        for (const TPtr<ICertificat> &c : GAutoritesSupplementaires->GetCertificats()) {
            // The store takes its own reference to the certificate, so the context does not depend
            // on the collection staying alive.
            if (X509_STORE_add_cert(confiance, c->GetContexte()->Certificat) != 1) {
                SSL_CTX_free(ctx);
                LeverErreurTLS(nullptr, EINVAL);
            }
        }
    }
    // On a client, SSL_VERIFY_PEER ends the handshake as soon as the chain is refused, before any
    // application data is exchanged.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_client_cert_cb(ctx, &DemandeCertificatClient);
    return ctx;
}

bool EmisParUneDe(X509 *ACertificat, const STACK_OF(X509_NAME) * AAutorites) {
    // A server that names no authority takes any.
    const int n = AAutorites ? sk_X509_NAME_num(AAutorites) : 0;
    if (n == 0) return true;
    // Only the direct issuer is compared with the server's list, not the authorities above it.
    const X509_NAME *emetteur = X509_get_issuer_name(ACertificat);
    for (int i = 0; i < n; ++i)
        if (X509_NAME_cmp(sk_X509_NAME_value(AAutorites, i), emetteur) == 0) return true;
    return false;
}

} // namespace

void LeverErreurTLS(const SSL *AContexte, int AParDefaut) {
    TErreurPlateforme e = ErreurOpenSSL(AParDefaut);
    if (AContexte) {
        // The queued OpenSSL error often says only that verification failed; this result says why,
        // such as an expired certificate.
        const long verification = SSL_get_verify_result(AContexte);
        if (verification != X509_V_OK)
            e.Texte += QStringLiteral(" : ") +
                       QString::fromUtf8(X509_verify_cert_error_string(verification));
    }
    throw Exception(Format(ChargerChaineRessourceTraduite(InfoIdentificationTLS_RS_EchecTLS_DS),
                           e.Code, e.Texte));
}

void DefinirAutoritesTLSSupplementaires(const TPtr<IMagasinCertificats> &AMagasin) {
    GAutoritesSupplementaires = AMagasin;
}

TPtr<IMagasinCertificats> AutoritesTLSSupplementaires() { return GAutoritesSupplementaires; }

TInfoIdentificationTLSClient::TInfoIdentificationTLSClient(const QString &ANomCible,
                                                           const TPtr<ICertificat> &ACertificat,
                                                           uint32_t AExigences)
    : TObjetInterfacable(true), FNomCible(ANomCible), FCertificat(ACertificat),
      FExigences(AExigences) {
    if (FNomCible.isEmpty()) {
        // LeverErreurTLS prefers an error already queued on the thread; clearing the queue first
        // makes it report EINVAL rather than the trace of an earlier call.
        ERR_clear_error();
        LeverErreurTLS(nullptr, EINVAL);
    }
    FContexteSsl = NouveauContexteClient();
}

void TInfoIdentificationTLSClient::Destroy() {
    // SSL_CTX_free accepts null, and each connection holds its own reference to the context, so
    // those still open outlive these credentials.
    SSL_CTX_free(FContexteSsl);
    FContexteSsl = nullptr;
    FCertificat = nullptr;
    TObjetInterfacable::Destroy();
}

void TInfoIdentificationTLSClient::DonnerCertificat(SSL *AContexte) {
    const PContexteCertificat c = FCertificat->GetContexte();
    if (!c) LeverErreurTLS(nullptr, EINVAL);
    TErreurPlateforme erreur{0, QString()};
    EVP_PKEY *cle = c->ClePrivee(&erreur);
    // When the key is absent but no error was given, ENOENT stands in for the code and its text.
    if (!cle)
        throw Exception(Format(ChargerChaineRessourceTraduite(InfoIdentificationTLS_RS_EchecTLS_DS),
                               erreur.Code ? erreur.Code : uint32_t(ENOENT),
                               erreur.Code ? erreur.Texte : TexteErreurSysteme(ENOENT)));
    // The certificate goes first: SSL_use_PrivateKey then refuses a key that does not belong to
    // it. The connection takes its own references to both.
    if (SSL_use_certificate(AContexte, c->Certificat) != 1 ||
        SSL_use_PrivateKey(AContexte, cle) != 1)
        LeverErreurTLS(nullptr, EINVAL);
}

SSL *TInfoIdentificationTLSClient::InitialiserContexte(SSL *AExistant) {
    // An existing connection keeps its context, trust and target name; only the certificate and
    // key are added, and without a certificate it comes back unchanged.
    if (AExistant) {
        if (FCertificat) DonnerCertificat(AExistant);
        return AExistant;
    }
    SSL *s = SSL_new(FContexteSsl);
    if (!s) LeverErreurTLS(nullptr, ENOMEM);
    try {
        // Certificates and SNI carry international names in their ASCII form, so the name is
        // converted first; a name that cannot be converted comes out empty and is refused below.
        const QByteArray nom = QUrl::toAce(FNomCible);
        if (EstAdresseIP(FNomCible.toLatin1())) {
            // An address is checked against the certificate's addresses and never sent as SNI.
            if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(s),
                                              FNomCible.toLatin1().constData()) != 1)
                LeverErreurTLS(nullptr, EINVAL);
        } else if (nom.isEmpty() || SSL_set1_host(s, nom.constData()) != 1 ||
                   SSL_set_tlsext_host_name(s, nom.constData()) != 1) {
            LeverErreurTLS(nullptr, EINVAL);
        }
        if (FCertificat) DonnerCertificat(s);
    } catch (...) {
        // The caller does not own the connection until it is returned, so any failure on the way
        // frees it here.
        SSL_free(s);
        throw;
    }
    return s;
}

TPtr<IInfoIdentificationTLS> TInfoIdentificationTLSClient::IdentificationCompletee(SSL *AContexte) {
    // Either condition means the server's demand was already answered, with a certificate or with
    // a deliberate absence. Raising here keeps the exchange from asking again without end.
    if (FCertificat || (FExigences & ExigenceIdentificationFournie)) {
        QString nom;
        // The certificate is borrowed from the connection and must not be freed. Without one, the
        // message ends with an empty name.
        if (X509 *serveur = AContexte ? SSL_get0_peer_certificate(AContexte) : nullptr)
            nom = TexteDeNom(X509_get_subject_name(serveur), FormatNomX500);
        throw Exception(
            ChargerChaineRessourceTraduite(InfoIdentificationTLS_RS_CertificatClientIntrouvable) +
            u' ' + nom);
    }
    const STACK_OF(X509_NAME) *autorites = AContexte ? SSL_get_client_CA_list(AContexte) : nullptr;
    const TPtr<IMagasinCertificats> personnel = OuvrirMagasinSysteme(NomMagasinPersonnel, false);
    for (const TPtr<ICertificat> &c : personnel->GetCertificats()) {
        // The first certificate that passes every test is taken, in the store's order. The private
        // key is asked for last, once usage and issuer fit.
        const PContexteCertificat contexte = c->GetContexte();
        if (!contexte || !(c->GetUsagesEtendus() & UsageAuthentificationClient) ||
            !EmisParUneDe(contexte->Certificat, autorites) || !contexte->ClePrivee())
            continue;
        // The flags pass unchanged: holding a certificate is enough to make a further demand
        // raise.
        return Creer<TInfoIdentificationTLSClient>(FNomCible, c, FExigences);
    }
    // Adding the flag is what marks the absence as deliberate: 0x10 becomes 0x90, and a demand on
    // the new credentials raises.
    return Creer<TInfoIdentificationTLSClient>(FNomCible, TPtr<ICertificat>(),
                                               FExigences | ExigenceIdentificationFournie);
}

TPtr<IInfoIdentificationTLS> CreerInfoIdentificationTLSClient(const QString &ANomServeur, bool,
                                                              const TPtr<ICertificat> &ACertificat,
                                                              uint32_t AExigences) {
    return Creer<TInfoIdentificationTLSClient>(ANomServeur, ACertificat, AExigences);
}
