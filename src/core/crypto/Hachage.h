#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

class QIODevice;
struct ossl_provider_st;

// Algorithm identifiers of the digests (the values stored beside the digests).
constexpr uint32_t AlgoMD5 = 0x8003;
constexpr uint32_t AlgoSHA256 = 0x800C;

using TDigestMD5 = std::array<uint8_t, 16>;
using TDigestSHA256 = std::array<uint8_t, 32>;

// The 16 bytes of an MD5 digest, as records hold them.
struct TypeEmpreinteMD5 {
    TDigestMD5 Valeur{};
    friend bool operator==(const TypeEmpreinteMD5 &, const TypeEmpreinteMD5 &) = default;
};
static_assert(sizeof(TypeEmpreinteMD5) == 16);

// The process's one cryptographic provider (OpenSSL's default provider), loaded once at
// start-up or first use and unloaded at program end. Safe for concurrent use; digest
// contexts are made per call.
class TSingletonCryptographieMS : public TClasseFinalisable {
public:
    static void Initialiser();
    static ossl_provider_st *GetContexte();
    static void Finaliser();
};

// Loads the provider; called by InitialiserCore.
void InitialiserCrypto();

// The digest of a block into ADigest, which must hold ATailleAttendue bytes. Failures of
// the library raise "Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s"; a digest of
// another size "La valeur de hachage n'a pas la taille attendue".
void Hacher(uint32_t AAlgorithme, const void *ADonnees, size_t ALongueur, uint8_t *ADigest,
            uint32_t ATailleAttendue);
// A QBuffer is hashed over its whole memory; any other stream from its start in chunks of
// 16 KB, its position left where it was.
void HacherFlux(uint32_t AAlgorithme, QIODevice &AFlux, uint8_t *ADigest, uint32_t ATailleAttendue);

// Strings are hashed as their UTF-8 bytes, without terminator.
TDigestMD5 HacherMD5(const void *ADonnees, size_t ALongueur);
TDigestMD5 HacherMD5(const QByteArray &AOctets);
TDigestMD5 HacherMD5(const QString &AChaine);
TDigestMD5 HacherMD5(QIODevice &AFlux);
TDigestSHA256 HacherSHA256(const QString &AChaine);
TDigestSHA256 HacherSHA256(QIODevice &AFlux);

QString MD5EnTexte(const TDigestMD5 &ADigest);
QString SHA256EnTexte(const TDigestSHA256 &ADigest);
