/*
 * Computes MD5 and SHA-256 digests through OpenSSL, with the provider and both algorithms fetched
 * once and held in globals. Each digest makes its own context, feeds it a block or a stream in
 * chunks, then checks the size of the result before handing it over. The typed functions at the
 * end only choose the algorithm and the size. Errors of the library become exceptions that name
 * the failing operation.
 */
#include "core/crypto/Hachage.h"

#include "core/crypto/Hexa.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QBuffer>
#include <QIODevice>

#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

TAV_RESSOURCE(Hachage, RS_FournisseurIntrouvable_S,
              "Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.")
TAV_RESSOURCE(Hachage, RS_EchecHachage_DSS,
              "Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s")
TAV_RESSOURCE(Hachage, RS_MauvaiseTaille, "La valeur de hachage n'a pas la taille attendue")

namespace {
const char NomFournisseur[] = "default";

OSSL_PROVIDER *GFournisseur = nullptr;
EVP_MD *GMD5 = nullptr;
EVP_MD *GSHA256 = nullptr;

// Reports the oldest error of the thread's queue, then empties the queue so that a later failure
// does not report leftovers. The message picks its arguments by index: 0 the code, 1 the text, 2
// the operation.
[[noreturn]] void EchecHachage(const char *AOperation) {
    const unsigned long code = ERR_get_error();
    char texte[256];
    ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    throw Exception(Format(ChargerChaineRessourceTraduite(Hachage_RS_EchecHachage_DSS),
                           uint32_t(code), QString::fromUtf8(texte),
                           QString::fromLatin1(AOperation)));
}

// OpenSSL's digest calls answer 1 on success; any other value counts as a failure.
void Verifier(int AResultat, const char *AOperation) {
    if (AResultat != 1) EchecHachage(AOperation);
}

// Asking for the provider first makes sure the two algorithms are fetched before their globals are
// read. An unknown identifier gives nullptr, which CreerDigest turns into an exception.
const EVP_MD *Algorithme(uint32_t AAlgorithme) {
    TSingletonCryptographieMS::GetContexte();
    switch (AAlgorithme) {
    case AlgoMD5: return GMD5;
    case AlgoSHA256: return GSHA256;
    default: return nullptr;
    }
}

struct TLibererContexte {
    void operator()(EVP_MD_CTX *AContexte) const { EVP_MD_CTX_free(AContexte); }
};
using TContexteDigest = std::unique_ptr<EVP_MD_CTX, TLibererContexte>;

TContexteDigest CreerDigest(uint32_t AAlgorithme) {
    const EVP_MD *md = Algorithme(AAlgorithme);
    TContexteDigest c(EVP_MD_CTX_new());
    if (!c || !md) EchecHachage("EVP_DigestInit_ex");
    Verifier(EVP_DigestInit_ex(c.get(), md, nullptr), "EVP_DigestInit_ex");
    return c;
}

void TerminerDigest(EVP_MD_CTX *AContexte, uint8_t *ADigest, uint32_t ATailleAttendue) {
    // The digest lands in a local buffer large enough for any algorithm, so ADigest stays
    // untouched when the size is wrong: SHA-256 asked for with an expected size of 16 yields 32
    // bytes and raises.
    unsigned char valeur[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    Verifier(EVP_DigestFinal_ex(AContexte, valeur, &taille), "EVP_DigestFinal_ex");
    if (taille != ATailleAttendue)
        throw Exception(ChargerChaineRessourceTraduite(Hachage_RS_MauvaiseTaille));
    std::copy(valeur, valeur + taille, ADigest);
}
} // namespace

void TSingletonCryptographieMS::Initialiser() {
    // A repeated call does nothing.
    if (GFournisseur) return;
    OSSL_PROVIDER *f = OSSL_PROVIDER_load(nullptr, NomFournisseur);
    EVP_MD *md5 = f ? EVP_MD_fetch(nullptr, "MD5", nullptr) : nullptr;
    EVP_MD *sha256 = f ? EVP_MD_fetch(nullptr, "SHA256", nullptr) : nullptr;
    // One missing algorithm fails the whole start-up. The free functions accept null, so whatever
    // was obtained is released here.
    if (!md5 || !sha256) {
        EVP_MD_free(md5);
        EVP_MD_free(sha256);
        if (f) OSSL_PROVIDER_unload(f);
        ERR_clear_error();
        throw Exception(Format(ChargerChaineRessourceTraduite(Hachage_RS_FournisseurIntrouvable_S),
                               QString::fromLatin1(NomFournisseur)));
    }
    // The globals are set only once everything has succeeded; after a failure they are still null
    // and the next call tries again.
    GFournisseur = f;
    GMD5 = md5;
    GSHA256 = sha256;
    EnregistrerClasse<TSingletonCryptographieMS>();
}

ossl_provider_st *TSingletonCryptographieMS::GetContexte() {
    if (!GFournisseur) Initialiser();
    return GFournisseur;
}

// The algorithms are freed before the provider that supplies them. The globals go back to null, so
// a later GetContexte would load everything again.
void TSingletonCryptographieMS::Finaliser() {
    EVP_MD_free(GMD5);
    EVP_MD_free(GSHA256);
    GMD5 = GSHA256 = nullptr;
    if (GFournisseur) OSSL_PROVIDER_unload(GFournisseur);
    GFournisseur = nullptr;
}

void InitialiserCrypto() { TSingletonCryptographieMS::Initialiser(); }

void Hacher(uint32_t AAlgorithme, const void *ADonnees, size_t ALongueur, uint8_t *ADigest,
            uint32_t ATailleAttendue) {
    TContexteDigest c = CreerDigest(AAlgorithme);
    Verifier(EVP_DigestUpdate(c.get(), ADonnees, ALongueur), "EVP_DigestUpdate");
    TerminerDigest(c.get(), ADigest, ATailleAttendue);
}

void HacherFlux(uint32_t AAlgorithme, QIODevice &AFlux, uint8_t *ADigest,
                uint32_t ATailleAttendue) {
    // The buffer's bytes are hashed in place, which neither reads nor moves its position.
    if (auto *memoire = qobject_cast<QBuffer *>(&AFlux)) {
        const QByteArray &d = memoire->data();
        Hacher(AAlgorithme, d.constData(), size_t(d.size()), ADigest, ATailleAttendue);
        return;
    }
    const qint64 position = AFlux.pos();
    // The destructor puts the position back on every way out, including an exception from the
    // digest calls.
    struct TRestaurer {
        QIODevice &Flux;
        qint64 Position;
        ~TRestaurer() { Flux.seek(Position); }
    } restaurer{AFlux, position};
    TContexteDigest c = CreerDigest(AAlgorithme);
    AFlux.seek(0);
    // The size is taken once, so bytes appended during the reading are not hashed.
    qint64 reste = AFlux.size();
    char tampon[16384];
    while (reste > 0) {
        // A stream of 40000 bytes is asked for 16384, 16384, then 7232 bytes.
        const qint64 lus = AFlux.read(tampon, std::min<qint64>(reste, sizeof tampon));
        if (lus <= 0) break;
        Verifier(EVP_DigestUpdate(c.get(), tampon, size_t(lus)), "EVP_DigestUpdate");
        reste -= lus;
    }
    TerminerDigest(c.get(), ADigest, ATailleAttendue);
}

TDigestMD5 HacherMD5(const void *ADonnees, size_t ALongueur) {
    TDigestMD5 r;
    Hacher(AlgoMD5, ADonnees, ALongueur, r.data(), uint32_t(r.size()));
    return r;
}

TDigestMD5 HacherMD5(const QByteArray &AOctets) {
    return HacherMD5(AOctets.constData(), size_t(AOctets.size()));
}

TDigestMD5 HacherMD5(const QString &AChaine) { return HacherMD5(AChaine.toUtf8()); }

TDigestMD5 HacherMD5(QIODevice &AFlux) {
    TDigestMD5 r;
    HacherFlux(AlgoMD5, AFlux, r.data(), uint32_t(r.size()));
    return r;
}

TDigestSHA256 HacherSHA256(const QString &AChaine) {
    // Keeps the UTF-8 bytes alive while the digest reads them.
    const QByteArray octets = AChaine.toUtf8();
    TDigestSHA256 r;
    Hacher(AlgoSHA256, octets.constData(), size_t(octets.size()), r.data(), uint32_t(r.size()));
    return r;
}

TDigestSHA256 HacherSHA256(QIODevice &AFlux) {
    TDigestSHA256 r;
    HacherFlux(AlgoSHA256, AFlux, r.data(), uint32_t(r.size()));
    return r;
}

QString MD5EnTexte(const TDigestMD5 &ADigest) {
    return BinVersHexa(ADigest.data(), int32_t(ADigest.size()));
}

QString SHA256EnTexte(const TDigestSHA256 &ADigest) {
    return BinVersHexa(ADigest.data(), int32_t(ADigest.size()));
}
