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

constexpr int32_t TailleBloc = 16;

[[noreturn]] void Lever(const TChaineRessource &AMessage, int32_t AValeur) {
    throw EExceptionChiffrement(Format(ChargerChaineRessourceTraduite(AMessage), AValeur));
}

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

struct TLibererContexte {
    void operator()(EVP_CIPHER_CTX *AContexte) const { EVP_CIPHER_CTX_free(AContexte); }
};

} // namespace

TChiffreurAES128::TChiffreurAES128(const QByteArray &ACle) : TObjetInterfacable(true) {
    if (ACle.size() != TailleBloc) Lever(ChiffreurAES128_RS_TailleCle_D, int32_t(ACle.size()));
    std::memcpy(FCle.data(), ACle.constData(), FCle.size());
}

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

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) : TObjetInterfacable(true) {
    VerifierMode(AMode);
    OctetsAleatoires(FCle.data(), FCle.size());
}

void TChiffreurAES128::Destroy() {
    OPENSSL_cleanse(FCle.data(), FCle.size());
    OPENSSL_cleanse(FVecteur.data(), FVecteur.size());
    OPENSSL_cleanse(FChainage.data(), FChainage.size());
    TObjetInterfacable::Destroy();
}

QByteArray TChiffreurAES128::GetVecteurInitialisation() {
    return QByteArray(reinterpret_cast<const char *>(FVecteur.data()), TailleBloc);
}

void TChiffreurAES128::SetVecteurInitialisation(const QByteArray &AVecteur) {
    if (AVecteur.size() != TailleBloc)
        Lever(ChiffreurAES128_RS_TailleVecteur_D, int32_t(AVecteur.size()));
    std::memcpy(FVecteur.data(), AVecteur.constData(), FVecteur.size());
    FChainage = FVecteur;
}

QByteArray TChiffreurAES128::ExporterCle() {
    return QByteArray(reinterpret_cast<const char *>(FCle.data()), TailleBloc);
}

QByteArray TChiffreurAES128::Chiffrer(const QByteArray &ADonnees, bool AFinal) {
    return Traiter(ADonnees, AFinal, true);
}

QByteArray TChiffreurAES128::Dechiffrer(const QByteArray &ADonnees, bool AFinal) {
    return Traiter(ADonnees, AFinal, false);
}

QByteArray TChiffreurAES128::Traiter(const QByteArray &ADonnees, bool AFinal, bool AChiffrer) {
    const qsizetype taille = ADonnees.size();
    // Only the final encryption pads; a final decryption needs at least the padding block.
    if ((!AChiffrer || !AFinal) && taille % TailleBloc != 0)
        Lever(ChiffreurAES128_RS_TailleDonnees_D, int32_t(taille));
    if (!AChiffrer && AFinal && taille == 0) Lever(ChiffreurAES128_RS_TailleDonnees_D, 0);
    if (taille > INT32_MAX - TailleBloc) Lever(ChiffreurAES128_RS_TailleDonnees_D, INT32_MAX);
    TSingletonCryptographieMS::GetContexte();
    const std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte> c(EVP_CIPHER_CTX_new());
    if (!c) EchecOpenSSL("EVP_CIPHER_CTX_new");
    if (EVP_CipherInit_ex(c.get(), EVP_aes_128_cbc(), nullptr, FCle.data(), FChainage.data(),
                          AChiffrer ? 1 : 0) != 1)
        EchecOpenSSL("EVP_CipherInit_ex");
    EVP_CIPHER_CTX_set_padding(c.get(), AFinal ? 1 : 0);
    QByteArray sortie(taille + TailleBloc, Qt::Uninitialized);
    auto *s = reinterpret_cast<unsigned char *>(sortie.data());
    int ecrits = 0;
    if (EVP_CipherUpdate(c.get(), s, &ecrits,
                         reinterpret_cast<const unsigned char *>(ADonnees.constData()),
                         int(taille)) != 1)
        EchecOpenSSL("EVP_CipherUpdate");
    int fin = 0;
    if (EVP_CipherFinal_ex(c.get(), s + ecrits, &fin) != 1) {
        if (!AChiffrer) {
            ERR_clear_error();
            FChainage = FVecteur;
            throw EExceptionChiffrement(
                ChargerChaineRessourceTraduite(ChiffreurAES128_RS_Remplissage));
        }
        EchecOpenSSL("EVP_CipherFinal_ex");
    }
    sortie.resize(ecrits + fin);
    if (AFinal) {
        FChainage = FVecteur;
    } else if (taille > 0) {
        // The next part chains on the last cipher block.
        const QByteArray &chiffre = AChiffrer ? sortie : ADonnees;
        std::memcpy(FChainage.data(), chiffre.constData() + chiffre.size() - TailleBloc,
                    TailleBloc);
    }
    return sortie;
}
