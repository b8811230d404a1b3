#pragma once

#include "core/crypto/Certificat.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

// RSA certificates made by the tests themselves: a self-signed authority and the leaves it
// signs.
struct TCertificatDeTest {
    TCertificatDeTest() = default;
    TCertificatDeTest(const TCertificatDeTest &) = delete;
    TCertificatDeTest &operator=(const TCertificatDeTest &) = delete;
    ~TCertificatDeTest() {
        X509_free(Certificat);
        EVP_PKEY_free(Cle);
    }
    EVP_PKEY *Cle = nullptr;
    X509 *Certificat = nullptr;
};

struct TModeleCertificat {
    const char *NomCommun = "Test";
    long NumeroSerie = 1;
    bool Autorite = false;
    const char *UsagesCle = nullptr;       // "digitalSignature,keyEncipherment"
    const char *UsagesEtendus = nullptr;   // "clientAuth"
    const char *NomsAlternatifs = nullptr; // "DNS:localhost"
};

// One key for the authorities of a run and one for the leaves: making RSA keys is slow,
// and the tests only need a leaf's key to differ from its authority's.
inline EVP_PKEY *CleRsaDeTest(bool AAutorite) {
    static EVP_PKEY *autorite = EVP_RSA_gen(2048), *feuille = EVP_RSA_gen(2048);
    EVP_PKEY *cle = AAutorite ? autorite : feuille;
    EVP_PKEY_up_ref(cle);
    return cle;
}

inline void AjouterExtension(X509 *ACertificat, X509 *AEmetteur, int ANid, const char *AValeur) {
    if (!AValeur) return;
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, AEmetteur, ACertificat, nullptr, nullptr, 0);
    X509_EXTENSION *e = X509V3_EXT_conf_nid(nullptr, &ctx, ANid, AValeur);
    X509_add_ext(ACertificat, e, -1);
    X509_EXTENSION_free(e);
}

// Signed by AEmetteur, or by itself when it is null.
inline std::unique_ptr<TCertificatDeTest>
CreerCertificatDeTest(const TModeleCertificat &AModele,
                      const TCertificatDeTest *AEmetteur = nullptr, EVP_PKEY *ACle = nullptr) {
    auto r = std::make_unique<TCertificatDeTest>();
    r->Cle = ACle ? ACle : CleRsaDeTest(AModele.Autorite);
    X509 *x = X509_new();
    r->Certificat = x;
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), AModele.NumeroSerie);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400L * 30);
    X509_NAME *nom = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nom, "C", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>("FR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nom, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>("Lycée d'essai, Nord"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(AModele.NomCommun), -1, -1,
                               0);
    X509 *emetteur = AEmetteur ? AEmetteur->Certificat : x;
    X509_set_issuer_name(x, X509_get_subject_name(emetteur));
    X509_set_pubkey(x, r->Cle);
    AjouterExtension(x, emetteur, NID_basic_constraints,
                     AModele.Autorite ? "critical,CA:TRUE" : "CA:FALSE");
    AjouterExtension(x, emetteur, NID_subject_key_identifier, "hash");
    AjouterExtension(x, emetteur, NID_key_usage, AModele.UsagesCle);
    AjouterExtension(x, emetteur, NID_ext_key_usage, AModele.UsagesEtendus);
    AjouterExtension(x, emetteur, NID_subject_alt_name, AModele.NomsAlternatifs);
    X509_sign(x, AEmetteur ? AEmetteur->Cle : r->Cle, EVP_sha256());
    return r;
}

// A PKCS #12 file of the certificate with its key and the authority. AContexte chooses the
// library context (one with the legacy provider for the older schemes).
inline QByteArray PfxDeTest(const TCertificatDeTest &ACertificat,
                            const TCertificatDeTest *AAutorite, const char *AMotDePasse,
                            int ANidCle = 0, int ANidCertificats = 0,
                            OSSL_LIB_CTX *AContexte = nullptr) {
    STACK_OF(X509) *autres = sk_X509_new_null();
    if (AAutorite) sk_X509_push(autres, AAutorite->Certificat);
    PKCS12 *p =
        PKCS12_create_ex(AMotDePasse, "Feuille d'essai", ACertificat.Cle, ACertificat.Certificat,
                         autres, ANidCle, ANidCertificats, 0, 0, 0, AContexte, nullptr);
    sk_X509_free(autres);
    QByteArray r;
    if (!p) return r;
    const int n = i2d_PKCS12(p, nullptr);
    r.resize(n);
    auto *q = reinterpret_cast<unsigned char *>(r.data());
    i2d_PKCS12(p, &q);
    PKCS12_free(p);
    return r;
}

// The certificate as the program's own object, with its key or without.
inline TPtr<ICertificat> EnvelopperCertificatDeTest(const TCertificatDeTest &ACertificat,
                                                    bool AAvecCle) {
    X509_up_ref(ACertificat.Certificat);
    auto c = std::make_shared<TContexteCertificat>(ACertificat.Certificat);
    if (AAvecCle) {
        EVP_PKEY_up_ref(ACertificat.Cle);
        c->Cle = ACertificat.Cle;
    }
    TPtr<ICertificat> r = NouveauCertificat();
    r->SetContexte(c);
    return r;
}
