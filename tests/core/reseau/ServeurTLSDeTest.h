#pragma once

#include "core/crypto/CertificatsDeTest.h"

#include <QByteArray>

#include <openssl/err.h>
#include <openssl/ssl.h>

// A TLS server of the test's own over two memory BIOs: what the client sends is handed to
// Recevoir, what the server writes is taken with Extraire.
class TServeurTLSDeTest {
public:
    TServeurTLSDeTest(const TCertificatDeTest &ACertificat, int AVersionMax = 0,
                      const char *ASuites = nullptr, const char *ASuites13 = nullptr) {
        FContexte = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FContexte, ACertificat.Certificat);
        SSL_CTX_use_PrivateKey(FContexte, ACertificat.Cle);
        SSL_CTX_set_dh_auto(FContexte, 1);
        if (AVersionMax) SSL_CTX_set_max_proto_version(FContexte, AVersionMax);
        if (ASuites) SSL_CTX_set_cipher_list(FContexte, ASuites);
        if (ASuites13) SSL_CTX_set_ciphersuites(FContexte, ASuites13);
        FConnexion = SSL_new(FContexte);
        FLecture = BIO_new(BIO_s_mem());
        FEcriture = BIO_new(BIO_s_mem());
        SSL_set_bio(FConnexion, FLecture, FEcriture);
        SSL_set_accept_state(FConnexion);
    }
    ~TServeurTLSDeTest() {
        SSL_free(FConnexion);
        SSL_CTX_free(FContexte);
    }
    TServeurTLSDeTest(const TServeurTLSDeTest &) = delete;
    TServeurTLSDeTest &operator=(const TServeurTLSDeTest &) = delete;

    // Asks the client for a certificate issued by AAutorite (named in the request).
    void DemanderCertificat(const TCertificatDeTest &AAutorite) {
        SSL_set_verify(FConnexion, SSL_VERIFY_PEER, [](int, X509_STORE_CTX *) { return 1; });
        SSL_add_client_CA(FConnexion, AAutorite.Certificat);
    }

    // Takes the client's bytes and runs the handshake as far as they go.
    void Recevoir(const QByteArray &AOctets) {
        if (!AOctets.isEmpty()) BIO_write(FLecture, AOctets.constData(), int(AOctets.size()));
        if (!SSL_is_init_finished(FConnexion)) {
            ERR_clear_error();
            SSL_do_handshake(FConnexion);
        }
    }
    bool Etabli() const { return SSL_is_init_finished(FConnexion); }
    // The decrypted data that came; true when the client's close-notify came with it.
    QByteArray Lire(bool *AFerme = nullptr) {
        QByteArray r;
        char tampon[16384];
        size_t lus = 0;
        int n;
        while ((n = SSL_read_ex(FConnexion, tampon, sizeof tampon, &lus)) == 1)
            r.append(tampon, qsizetype(lus));
        if (AFerme) *AFerme = SSL_get_error(FConnexion, n) == SSL_ERROR_ZERO_RETURN;
        return r;
    }
    void Ecrire(const QByteArray &AOctets) {
        size_t ecrits = 0;
        SSL_write_ex(FConnexion, AOctets.constData(), size_t(AOctets.size()), &ecrits);
    }
    void Arreter() { SSL_shutdown(FConnexion); }
    QByteArray Extraire() {
        QByteArray r(qsizetype(BIO_ctrl_pending(FEcriture)), Qt::Uninitialized);
        BIO_read(FEcriture, r.data(), int(r.size()));
        return r;
    }
    SSL *Connexion() const { return FConnexion; }

private:
    SSL_CTX *FContexte;
    SSL *FConnexion;
    BIO *FLecture, *FEcriture;
};
