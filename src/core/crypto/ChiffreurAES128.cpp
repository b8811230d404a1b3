/*
 * Enciphers and deciphers byte arrays with AES-128 in CBC mode through OpenSSL, whole or in
 * successive parts. The public calls narrow down to TraiterVers, which checks the size, gets the
 * direction's context from Contexte, runs OpenSSL and then records where the next call must chain
 * from. Both directions share that one chaining block, so a message given in parts must reach its
 * final call before a message in the other direction begins. A final call, a newly set vector or a
 * padding failure puts the chaining back to the initialisation vector.
 */
#include "core/crypto/ChiffreurAES128.h"

#include "core/crypto/Aleatoire.h"
#include "core/crypto/Hachage.h"
#include "core/objets/Guid.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <cstring>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

TAV_RESSOURCE(ChiffreurAES128, RS_TailleCle_D,
              "La clé de chiffrement doit compter 16 octets (%d reçus).")
TAV_RESSOURCE(ChiffreurAES128, RS_TailleVecteur_D,
              "Le vecteur d'initialisation doit compter 16 octets (%d reçus).")
TAV_RESSOURCE(ChiffreurAES128, RS_CleGuid, "La clé de chiffrement n'est pas un GUID correct")
TAV_RESSOURCE(ChiffreurAES128, RS_Mode_D, "Mode de chiffrement non pris en charge (%d)")
TAV_RESSOURCE(ChiffreurAES128, RS_TailleDonnees_D,
              "Taille de données incorrecte pour le chiffrement par blocs (%d octets)")
TAV_RESSOURCE(ChiffreurAES128, RS_Remplissage,
              "Données chiffrées incorrectes : le remplissage final est invalide")
TAV_RESSOURCE(ChiffreurAES128, RS_Echec_DSS,
              "Échec de l'opération de chiffrement (%2:s, 0x%0:.8x) : %1:s")

namespace {

// For AES-128 the block, the key and the initialisation vector are all 16 bytes, so this one
// constant checks all three.
constexpr int32_t TailleBloc = 16;

[[noreturn]] void Lever(const TChaineRessource &AMessage, int32_t AValeur) {
    throw EExceptionChiffrement(Format(ChargerChaineRessourceTraduite(AMessage), AValeur));
}

// Reports the oldest queued OpenSSL error and drops the rest, so that a later failure does not
// pick up a stale one. The message takes its arguments by index: code 0, text 1, operation 2.
[[noreturn]] void EchecOpenSSL(const char *AOperation) {
    const unsigned long code = ERR_get_error();
    char texte[256];
    ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    throw EExceptionChiffrement(Format(ChargerChaineRessourceTraduite(ChiffreurAES128_RS_Echec_DSS),
                                       uint32_t(code), QString::fromUtf8(texte),
                                       QString::fromLatin1(AOperation)));
}

void VerifierMode(uint32_t AMode) {
    if (AMode != ModeChiffrementCBC) Lever(ChiffreurAES128_RS_Mode_D, int32_t(AMode));
}

} // namespace

// Defined here, where OpenSSL's header is included; the class's header needs only the forward
// declaration of the context.
void TChiffreurAES128::TLibererContexte::operator()(EVP_CIPHER_CTX *AContexte) const {
    // Frees the key schedule wiped.
    EVP_CIPHER_CTX_free(AContexte);
}

TChiffreurAES128::TChiffreurAES128(const QByteArray &ACle) : TObjetInterfacable(true) {
    if (ACle.size() != TailleBloc) Lever(ChiffreurAES128_RS_TailleCle_D, int32_t(ACle.size()));
    std::memcpy(FCle.data(), ACle.constData(), FCle.size());
}

// The mode is checked before the key text is parsed, so a wrong mode is reported even when the
// GUID is malformed too.
TChiffreurAES128::TChiffreurAES128(const QString &ACleGuid, uint32_t AMode)
    : TObjetInterfacable(true) {
    VerifierMode(AMode);
    TGUID g;
    if (!TGUID::DepuisTexte(ACleGuid, g))
        // The key itself never goes into a message, which may reach a journal.
        throw EExceptionChiffrement(ChargerChaineRessourceTraduite(ChiffreurAES128_RS_CleGuid));
    const QByteArray octets = g.VersOctets();
    std::memcpy(FCle.data(), octets.constData(), FCle.size());
}

// The key exists only in this object, so a caller that must decipher the data later has to keep
// what ExporterCle answers.
TChiffreurAES128::TChiffreurAES128(uint32_t AMode) : TObjetInterfacable(true) {
    VerifierMode(AMode);
    OctetsAleatoires(FCle.data(), FCle.size());
}

// The contexts go first, since each holds a key schedule derived from FCle; then the key, the
// vector and the chaining block are overwritten. OPENSSL_cleanse is used because a plain memset on
// memory about to be released may be optimised away.
void TChiffreurAES128::Destroy() {
    for (TSens &s : FSens) s.Contexte.reset();
    OPENSSL_cleanse(FCle.data(), FCle.size());
    OPENSSL_cleanse(FVecteur.data(), FVecteur.size());
    OPENSSL_cleanse(FChainage.data(), FChainage.size());
    TObjetInterfacable::Destroy();
}

// Answers the vector as set, not the current chaining block, even in the middle of a message given
// in parts.
QByteArray TChiffreurAES128::GetVecteurInitialisation() {
    return QByteArray(reinterpret_cast<const char *>(FVecteur.data()), TailleBloc);
}

void TChiffreurAES128::SetVecteurInitialisation(const QByteArray &AVecteur) {
    if (AVecteur.size() != TailleBloc)
        Lever(ChiffreurAES128_RS_TailleVecteur_D, int32_t(AVecteur.size()));
    std::memcpy(FVecteur.data(), AVecteur.constData(), FVecteur.size());
    // Without this copy the new vector would take effect only after the next final call. Setting a
    // vector halfway through a message abandons that message's chaining.
    FChainage = FVecteur;
}

// The answer is a separate copy, which Destroy does not wipe.
QByteArray TChiffreurAES128::ExporterCle() {
    return QByteArray(reinterpret_cast<const char *>(FCle.data()), TailleBloc);
}

QByteArray TChiffreurAES128::Chiffrer(const QByteArray &ADonnees, bool AFinal) {
    return Traiter(ADonnees, AFinal, true);
}

QByteArray TChiffreurAES128::Dechiffrer(const QByteArray &ADonnees, bool AFinal) {
    return Traiter(ADonnees, AFinal, false);
}

int32_t TChiffreurAES128::ChiffrerVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                                       bool AFinal) {
    return TraiterVers(ADonnees, ATaille, ASortie, AFinal, true);
}

int32_t TChiffreurAES128::DechiffrerVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                                         bool AFinal) {
    return TraiterVers(ADonnees, ATaille, ASortie, AFinal, false);
}

QByteArray TChiffreurAES128::Traiter(const QByteArray &ADonnees, bool AFinal, bool AChiffrer) {
    const qsizetype taille = ADonnees.size();
    if (taille > INT32_MAX - TailleBloc) Lever(ChiffreurAES128_RS_TailleDonnees_D, INT32_MAX);
    // One block of room beyond the input covers the largest padding: 32 bytes enciphered as a
    // final part give 48. The buffer is then cut to the count TraiterVers answers, which for a
    // final decryption is below the input size.
    QByteArray sortie(taille + TailleBloc, Qt::Uninitialized);
    sortie.resize(
        TraiterVers(ADonnees.constData(), int32_t(taille), sortie.data(), AFinal, AChiffrer));
    return sortie;
}

// Answers the direction's context, ready for one call. Creation and key expansion happen once per
// direction; the chaining block is loaded on each call, because the other direction may have moved
// it since.
EVP_CIPHER_CTX *TChiffreurAES128::Contexte(bool AChiffrer, bool AFinal) {
    TSens &s = FSens[AChiffrer ? 1 : 0];
    if (!s.Contexte) {
        TSingletonCryptographieMS::GetContexte();
        // Held locally until the key is set, so that a failure frees it and leaves the slot empty
        // for the next call to try again.
        std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte> c(EVP_CIPHER_CTX_new());
        if (!c) EchecOpenSSL("EVP_CIPHER_CTX_new");
        if (EVP_CipherInit_ex(c.get(), EVP_aes_128_cbc(), nullptr, FCle.data(), nullptr,
                              AChiffrer ? 1 : 0) != 1)
            EchecOpenSSL("EVP_CipherInit_ex");
        s.Contexte = std::move(c);
        // Matches neither 0 nor 1, so the padding is set explicitly on first use.
        s.Remplissage = -1;
    }
    EVP_CIPHER_CTX *c = s.Contexte.get();
    // The cipher and the key stay; only the chaining starts again.
    if (EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, FChainage.data(), -1) != 1)
        EchecOpenSSL("EVP_CipherInit_ex");
    // The context keeps its padding from one call to the next.
    if (s.Remplissage != int(AFinal)) {
        EVP_CIPHER_CTX_set_padding(c, AFinal ? 1 : 0);
        s.Remplissage = int(AFinal);
    }
    return c;
}

// Sizes are checked before the context is touched, so a refused call leaves the chaining as it
// was. A part that is not final runs with padding off: 32 bytes in, 32 bytes out, nothing held
// back. A final decryption holds the last block until its padding is checked: 32 bytes that
// encipher 20 give 16 from the update and 4 from the final step.
int32_t TChiffreurAES128::TraiterVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                                      bool AFinal, bool AChiffrer) {
    // Only the final encryption pads; a final decryption needs at least the padding block.
    if (ATaille < 0 || ((!AChiffrer || !AFinal) && ATaille % TailleBloc != 0))
        Lever(ChiffreurAES128_RS_TailleDonnees_D, ATaille);
    // Zero passes the multiple-of-16 test above, yet it holds no padding block. A final encryption
    // of zero bytes is accepted and gives one block of padding.
    if (!AChiffrer && AFinal && ATaille == 0) Lever(ChiffreurAES128_RS_TailleDonnees_D, 0);
    // The output may be 16 bytes longer than the input and its count must still fit the int32_t
    // answered.
    if (ATaille > INT32_MAX - TailleBloc) Lever(ChiffreurAES128_RS_TailleDonnees_D, INT32_MAX);
    EVP_CIPHER_CTX *c = Contexte(AChiffrer, AFinal);
    auto *s = static_cast<unsigned char *>(ASortie);
    const auto *d = static_cast<const unsigned char *>(ADonnees);
    int ecrits = 0;
    if (EVP_CipherUpdate(c, s, &ecrits, d, ATaille) != 1) EchecOpenSSL("EVP_CipherUpdate");
    int fin = 0;
    if (EVP_CipherFinal_ex(c, s + ecrits, &fin) != 1) {
        if (!AChiffrer) {
            ERR_clear_error();
            // The message is over even though it failed, so the next one must start from the
            // vector.
            FChainage = FVecteur;
            throw EExceptionChiffrement(
                ChargerChaineRessourceTraduite(ChiffreurAES128_RS_Remplissage));
        }
        EchecOpenSSL("EVP_CipherFinal_ex");
    }
    if (AFinal) {
        FChainage = FVecteur;
    } else if (ATaille > 0) {
        // The next part chains on the last cipher block.
        const unsigned char *chiffre = AChiffrer ? s + ecrits + fin : d + ATaille;
        // The cipher text is the output when enciphering and the input when deciphering. After 32
        // bytes, bytes 16 to 31 of it are kept. An empty part skips this and leaves the chaining
        // unchanged.
        std::memcpy(FChainage.data(), chiffre - TailleBloc, TailleBloc);
    }
    return ecrits + fin;
}
