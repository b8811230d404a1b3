#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

struct evp_cipher_ctx_st;

TAV_EXCEPTION(EExceptionChiffrement, Exception)

// The cipher modes of the callers; only CBC is built.
constexpr uint32_t ModeChiffrementCBC = 1;

// A symmetric cipher with its key and initialisation vector. Every failure raises
// EExceptionChiffrement.
struct IChiffreur : IInterface {
    TAV_GUID("{A0422A75-E83D-4734-B3CE-0E47BE66411C}")
    // AFinal: the last (or only) part: PKCS#7 padding is added, 1 to 16 bytes, so that the
    // output is the input rounded up to the next multiple of 16, a whole block more when it
    // is one already; the chaining then starts again from the initialisation vector. Without
    // AFinal, whole blocks only, the chaining going on into the next call.
    virtual QByteArray Chiffrer(const QByteArray &ADonnees, bool AFinal) = 0;
    // AFinal: the padding is checked and removed. Whole blocks only.
    virtual QByteArray Dechiffrer(const QByteArray &ADonnees, bool AFinal) = 0;
    // The same two over the caller's memory, for a caller of many small messages that keeps
    // its buffers: ASortie has room for ATaille + 16 bytes and does not overlap ADonnees.
    // Answer the bytes written.
    virtual int32_t ChiffrerVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                                 bool AFinal) = 0;
    virtual int32_t DechiffrerVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                                   bool AFinal) = 0;
    virtual QByteArray GetVecteurInitialisation() = 0;
    // 16 bytes; the chaining starts again from it.
    virtual void SetVecteurInitialisation(const QByteArray &AVecteur) = 0;
    // The raw 16 bytes of the key.
    virtual QByteArray ExporterCle() = 0;
};

// AES-128 in CBC mode over OpenSSL, the initialisation vector all zero until one is set.
// The key and the vectors are wiped when the object is freed. One library context per
// direction is kept from the first call with the key schedule in it: a stored table
// deciphers each of its rows alone, and a context made per call (the cipher looked up, the
// key expanded) cost several times the deciphering of a row.
class TChiffreurAES128 : public TObjetInterfacable, public IChiffreur {
    TAV_INTERFACES(TChiffreurAES128, TObjetInterfacable, IChiffreur)
public:
    // A key of 16 bytes.
    explicit TChiffreurAES128(const QByteArray &ACle);
    // A key given as a GUID's text, taken in its 16-byte memory form.
    TChiffreurAES128(const QString &ACleGuid, uint32_t AMode);
    // A new random key.
    explicit TChiffreurAES128(uint32_t AMode);

    QByteArray Chiffrer(const QByteArray &ADonnees, bool AFinal) override;
    QByteArray Dechiffrer(const QByteArray &ADonnees, bool AFinal) override;
    int32_t ChiffrerVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                         bool AFinal) override;
    int32_t DechiffrerVers(const void *ADonnees, int32_t ATaille, void *ASortie,
                           bool AFinal) override;
    QByteArray GetVecteurInitialisation() override;
    void SetVecteurInitialisation(const QByteArray &AVecteur) override;
    QByteArray ExporterCle() override;

    void Destroy() override;

private:
    using TBloc = std::array<uint8_t, 16>;
    struct TLibererContexte {
        void operator()(evp_cipher_ctx_st *AContexte) const;
    };
    // The context of a direction (1: enciphering), the key set; its padding as last set.
    struct TSens {
        std::unique_ptr<evp_cipher_ctx_st, TLibererContexte> Contexte;
        int Remplissage = -1;
    };

    QByteArray Traiter(const QByteArray &ADonnees, bool AFinal, bool AChiffrer);
    int32_t TraiterVers(const void *ADonnees, int32_t ATaille, void *ASortie, bool AFinal,
                        bool AChiffrer);
    evp_cipher_ctx_st *Contexte(bool AChiffrer, bool AFinal);

    TBloc FCle{};
    TBloc FVecteur{};
    TBloc FChainage{};
    std::array<TSens, 2> FSens;
};
