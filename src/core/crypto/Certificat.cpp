/*
 * Serves one X.509 certificate held in a shared context: its names, usages, validity, properties
 * and RSA operations. Methods reach the context through Contexte() and the private key through
 * Cle(); both raise rather than return nothing, so the code after them needs no null test.
 * Enciphering and verifying take the public key from the certificate, so they work without a
 * private key. Other holders of the same context see a property set here. Enciphered bytes and
 * serial numbers cross the interface least significant byte first, the reverse of OpenSSL's order,
 * whereas signatures keep OpenSSL's order.
 */
#include "core/crypto/Certificat.h"

#include "core/crypto/DroitsWindows.h"
#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

TAV_RESSOURCE(Certificat, RS_ErreurDeserialisationCertificat_DS,
              "Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecRecuperationCle_DS,
              "Impossible de récupérer la clé [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecConversionNom_DS,
              "Impossible de convertir le nom du certificat [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_ErreurSerialisationCertificat_DS,
              "Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_ErreurEmpreinteSha1_DS,
              "Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecImportClePublique_DS,
              "Impossible d'importer la clé publique [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecVerificationSignature_DS,
              "La vérification de la signature a échoué [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecSetDroits_DS,
              "Impossible de modifier les droits du conteneur de la clé privée du certificat "
              "importé [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecRecuperationTaille_DS,
              "Impossible de récupérer la taille chiffrée [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecChiffrement_DS, "Impossible de chiffrer [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_EchecDechiffrement_DS, "Impossible de déchiffrer [0x%0:.8x] : %1:s")
TAV_RESSOURCE(Certificat, RS_ClePriveeInaccessible_DS,
              "Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s")
TAV_RESSOURCE(Certificat, RS_ErreurPropriete_DS,
              "Impossible de lire ou modifier une propriété du certificat [0x%0:.8x] : %1:s")

namespace {

struct TLibererContexteCle {
    void operator()(EVP_PKEY_CTX *AContexte) const { EVP_PKEY_CTX_free(AContexte); }
};
struct TLibererContexteDigest {
    void operator()(EVP_MD_CTX *AContexte) const { EVP_MD_CTX_free(AContexte); }
};

// The caller passes its own message, so that an unknown algorithm is reported as a failure of the
// operation under way.
const EVP_MD *Digest(uint32_t AAlgorithme, const TChaineRessource &AMessage) {
    switch (AAlgorithme) {
    case AlgoSHA1: return EVP_sha1();
    case AlgoSHA256: return EVP_sha256();
    default: LeverErreurPlateforme(AMessage, ErreurSysteme(EINVAL));
    }
}

TDateTime EnHeureLocale(const ASN1_TIME *ATemps) {
    struct tm t {};
    if (!ATemps || ASN1_TIME_to_tm(ATemps, &t) != 1)
        LeverErreurPlateforme(Certificat_RS_ErreurDeserialisationCertificat_DS,
                              ErreurOpenSSL(EINVAL));
    // ASN.1 times are in UTC. struct tm counts years from 1900 and months from 0: tm_year 124 with
    // tm_mon 0 is January 2024.
    const QDateTime utc(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                        QTime(t.tm_hour, t.tm_min, t.tm_sec), QTimeZone::utc());
    return QDateTimeEnDateTime(utc.toLocalTime());
}

// The argument is a copy, so the caller's bytes keep their order: 01 02 03 comes back as 03 02 01.
QByteArray Inverser(QByteArray AOctets) {
    std::reverse(AOctets.begin(), AOctets.end());
    return AOctets;
}

// AContexte must already be initialised for enciphering or deciphering, since OpenSSL refuses the
// padding before that. Bits of AFlags other than ChiffrementOAEP have no effect, and a key that is
// not RSA raises here.
void Rembourrage(EVP_PKEY_CTX *AContexte, uint32_t AFlags, const TChaineRessource &AMessage) {
    const int r = EVP_PKEY_CTX_set_rsa_padding(
        AContexte, AFlags & ChiffrementOAEP ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING);
    if (r <= 0) LeverErreurPlateforme(AMessage, ErreurOpenSSL(EINVAL));
}

} // namespace

TCertificat::TCertificat(const PContexteCertificat &AContexte)
    : TObjetInterfacable(true), FContexte(AContexte) {}

void TCertificat::Destroy() {
    FContexte.reset();
    TObjetInterfacable::Destroy();
}

TContexteCertificat &TCertificat::Contexte() {
    if (!FContexte) LeverErreurPlateforme(Certificat_RS_ErreurPropriete_DS, ErreurSysteme(EINVAL));
    return *FContexte;
}

EVP_PKEY *TCertificat::Cle() {
    TErreurPlateforme e;
    EVP_PKEY *cle = Contexte().ClePrivee(&e);
    // A key that is merely absent can leave e.Code at 0; ENOENT then stands in, so that the
    // exception carries a real code.
    if (!cle)
        LeverErreurPlateforme(Certificat_RS_ClePriveeInaccessible_DS,
                              e.Code ? e : ErreurSysteme(ENOENT));
    return cle;
}

QByteArray TCertificat::Serialiser() {
    if (!FContexte)
        LeverErreurPlateforme(Certificat_RS_ErreurSerialisationCertificat_DS,
                              ErreurSysteme(EINVAL));
    return FContexte->Element();
}

void TCertificat::Deserialiser(const QByteArray &AElement) {
    PContexteCertificat c = TContexteCertificat::DepuisElement(AElement);
    if (!c)
        LeverErreurPlateforme(Certificat_RS_ErreurDeserialisationCertificat_DS,
                              ErreurOpenSSL(EBADMSG));
    // Assigned after the parse has succeeded: a malformed element raises and leaves the previous
    // context in place.
    FContexte = c;
}

QString TCertificat::GetNom(uint32_t AFormat) {
    return TexteDeNom(X509_get_subject_name(Contexte().Certificat), AFormat);
}

uint32_t TCertificat::GetUsagesEtendus() {
    const uint32_t u = X509_get_extended_key_usage(Contexte().Certificat);
    // OpenSSL answers UINT32_MAX, every bit set, when the extension is absent. Without this test
    // such a certificate would seem to have both usages.
    if (u == UINT32_MAX) return 0;
    return (u & XKU_SSL_CLIENT ? UsageAuthentificationClient : 0) |
           (u & XKU_SSL_SERVER ? UsageAuthentificationServeur : 0);
}

uint32_t TCertificat::GetUsagesCle() {
    const uint32_t ku = X509_get_key_usage(Contexte().Certificat);
    if (ku == UINT32_MAX) return 0;
    // Rows pair an OpenSSL bit with the value reported, whose layout differs: KU_DIGITAL_SIGNATURE
    // with KU_KEY_ENCIPHERMENT gives 256 | 64 = 320. The revocation list row adds two bits, 2 and
    // 4, at once.
    static const std::pair<uint32_t, uint32_t> table[] = {
        {KU_ENCIPHER_ONLY, UsageCleChiffrementSeul},
        {KU_CRL_SIGN, UsageCleSignatureListesRevocation},
        {KU_KEY_CERT_SIGN, UsageCleSignatureCertificats},
        {KU_KEY_AGREEMENT, UsageCleAccordCles},
        {KU_DATA_ENCIPHERMENT, UsageCleChiffrementDonnees},
        {KU_KEY_ENCIPHERMENT, UsageCleChiffrementCles},
        {KU_NON_REPUDIATION, UsageCleNonRepudiation},
        {KU_DIGITAL_SIGNATURE, UsageCleSignatureNumerique},
    };
    uint32_t r = 0;
    for (const auto &[bit, valeur] : table)
        if (ku & bit) r |= valeur;
    return r;
}

TDateTime TCertificat::GetDateDebut() {
    return EnHeureLocale(X509_get0_notBefore(Contexte().Certificat));
}

TDateTime TCertificat::GetDateFin() {
    return EnHeureLocale(X509_get0_notAfter(Contexte().Certificat));
}

void TCertificat::GetEmpreinte(TypeEmpreinteSha1 &AEmpreinte) {
    const QByteArray e = Contexte().Empreinte();
    // TypeEmpreinteSha1 holds 20 bytes and the copy below has no bound of its own, so another
    // length, including an empty result, raises first.
    if (e.size() != 20)
        LeverErreurPlateforme(Certificat_RS_ErreurEmpreinteSha1_DS, ErreurOpenSSL(EINVAL));
    std::copy(e.begin(), e.end(), AEmpreinte.begin());
}

// The property is read as UTF-16 with the low byte first: E9 00 becomes U+00E9. A trailing odd
// byte is ignored. The uint8_t casts keep bytes from 0x80 up from being sign-extended over the
// other half.
QString TCertificat::GetNomConvivial() {
    const QByteArray p = Contexte().Propriete(ProprieteNomConvivial);
    QString r(p.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = QChar(uint16_t(uint8_t(p[2 * i]) | uint8_t(p[2 * i + 1]) << 8));
    // Keeps what stands before the first null character, so a stored terminator does not become
    // part of the name.
    const qsizetype nul = r.indexOf(QChar(0));
    if (nul >= 0) r.truncate(nul);
    return r;
}

QByteArray TCertificat::GetPropriete(uint32_t ANumero) { return Contexte().Propriete(ANumero); }

void TCertificat::SetPropriete(uint32_t ANumero, const QByteArray *ADonnees, uint32_t) {
    TContexteCertificat &c = Contexte();
    // The thumbprint is computed and the key's file name is the store's to give.
    if (ANumero == ProprieteEmpreinteSha1 || ANumero == ProprieteCertificat ||
        ANumero == ProprieteFournisseurCle || ANumero == 0)
        LeverErreurPlateforme(Certificat_RS_ErreurPropriete_DS, ErreurSysteme(EINVAL));
    if (ADonnees)
        c.DefinirPropriete(ANumero, *ADonnees);
    else
        c.SupprimerPropriete(ANumero);
    // The context refers to its store weakly: with no store, or one already released, the change
    // stays in memory. It is made before Reecrire, which is handed the changed context.
    if (PMagasinOpenSSL m = c.Magasin.lock()) m->Reecrire(c, Certificat_RS_ErreurPropriete_DS);
}

// A null key alone does not settle the answer. With e.Code at 0 the key is known to be absent: the
// result is true and APresente false. With an error code its presence is unknown and the result is
// false.
bool TCertificat::PossedeClePrivee(bool &APresente, uint32_t) {
    TErreurPlateforme e;
    APresente = Contexte().ClePrivee(&e) != nullptr;
    return APresente || e.Code == 0;
}

void TCertificat::AutoriserAccesClePrivee(const QString &ASddl) {
    const TPtr<IDroitsWindows> droits = CreerDroitsWindows(ASddl, false);
    // Called for its check alone: it raises when the private key cannot be reached, before the
    // file's mode is touched.
    Cle();
    const QString fichier = Contexte().FichierCle();
    if (fichier.isEmpty()) return; // a key in memory only: nobody else can reach it
    if (::chmod(QFile::encodeName(fichier).constData(),
                droits->GetDescripteurSecurite()->ModeFichier) != 0)
        LeverErreurPlateforme(Certificat_RS_EchecSetDroits_DS, ErreurSysteme(errno));
}

QByteArray TCertificat::Signer(const QByteArray &ADonnees, uint32_t AAlgorithme) {
    const EVP_MD *md = Digest(AAlgorithme, Certificat_RS_EchecChiffrement_DS);
    EVP_PKEY *cle = Cle();
    std::unique_ptr<EVP_MD_CTX, TLibererContexteDigest> c(EVP_MD_CTX_new());
    EVP_PKEY_CTX *pc = nullptr;
    size_t n = 0;
    // pc belongs to the digest context, so it has no deleter of its own. With a null output the
    // first EVP_DigestSign gives the largest signature size, 256 bytes for a 2048-bit key; the
    // second one writes the signature.
    if (!c || EVP_DigestSignInit(c.get(), &pc, md, nullptr, cle) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pc, RSA_PKCS1_PADDING) <= 0 ||
        EVP_DigestSign(c.get(), nullptr, &n,
                       reinterpret_cast<const unsigned char *>(ADonnees.constData()),
                       size_t(ADonnees.size())) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecChiffrement_DS, ErreurOpenSSL(EINVAL));
    QByteArray r(qsizetype(n), Qt::Uninitialized);
    if (EVP_DigestSign(c.get(), reinterpret_cast<unsigned char *>(r.data()), &n,
                       reinterpret_cast<const unsigned char *>(ADonnees.constData()),
                       size_t(ADonnees.size())) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecChiffrement_DS, ErreurOpenSSL(EINVAL));
    r.resize(qsizetype(n));
    return r;
}

bool TCertificat::VerifierSignature(const QByteArray &ADonnees, const QByteArray &ASignature,
                                    uint32_t AAlgorithme) {
    const EVP_MD *md = Digest(AAlgorithme, Certificat_RS_EchecVerificationSignature_DS);
    EVP_PKEY *publique = X509_get0_pubkey(Contexte().Certificat);
    if (!publique)
        LeverErreurPlateforme(Certificat_RS_EchecImportClePublique_DS, ErreurOpenSSL(EINVAL));
    std::unique_ptr<EVP_MD_CTX, TLibererContexteDigest> c(EVP_MD_CTX_new());
    EVP_PKEY_CTX *pc = nullptr;
    // EVP_DigestVerify answers 0 for a signature that does not match and may answer a negative
    // value for other failures. Both raise the same message, so callers must handle the exception
    // rather than wait for false.
    if (!c || EVP_DigestVerifyInit(c.get(), &pc, md, nullptr, publique) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pc, RSA_PKCS1_PADDING) <= 0 ||
        EVP_DigestVerify(c.get(), reinterpret_cast<const unsigned char *>(ASignature.constData()),
                         size_t(ASignature.size()),
                         reinterpret_cast<const unsigned char *>(ADonnees.constData()),
                         size_t(ADonnees.size())) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecVerificationSignature_DS, ErreurOpenSSL(EBADMSG));
    return true;
}

// Enciphers the data as one RSA block, without cutting it up. For a 2048-bit key that leaves at
// most 245 bytes with PKCS #1 v1.5 padding and 214 with OpenSSL's default OAEP; longer data
// raises.
QByteArray TCertificat::Chiffrer(const void *ADonnees, uint32_t ALongueur, uint32_t AFlags) {
    EVP_PKEY *publique = X509_get0_pubkey(Contexte().Certificat);
    if (!publique)
        LeverErreurPlateforme(Certificat_RS_EchecRecuperationCle_DS, ErreurOpenSSL(EINVAL));
    std::unique_ptr<EVP_PKEY_CTX, TLibererContexteCle> c(
        EVP_PKEY_CTX_new_from_pkey(nullptr, publique, nullptr));
    if (!c || EVP_PKEY_encrypt_init(c.get()) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecRecuperationCle_DS, ErreurOpenSSL(EINVAL));
    Rembourrage(c.get(), AFlags, Certificat_RS_EchecRecuperationTaille_DS);
    const auto *clair = static_cast<const unsigned char *>(ADonnees);
    size_t n = 0;
    if (EVP_PKEY_encrypt(c.get(), nullptr, &n, clair, ALongueur) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecRecuperationTaille_DS, ErreurOpenSSL(EINVAL));
    QByteArray r(qsizetype(n), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(c.get(), reinterpret_cast<unsigned char *>(r.data()), &n, clair,
                         ALongueur) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecChiffrement_DS, ErreurOpenSSL(EINVAL));
    r.resize(qsizetype(n));
    return Inverser(r);
}

// AFlags must select the padding given to Chiffrer, and the private key must match the
// certificate's public key, or the text cannot be recovered.
QByteArray TCertificat::Dechiffrer(const void *ADonnees, uint32_t ALongueur, uint32_t AFlags) {
    EVP_PKEY *cle = Cle();
    std::unique_ptr<EVP_PKEY_CTX, TLibererContexteCle> c(
        EVP_PKEY_CTX_new_from_pkey(nullptr, cle, nullptr));
    if (!c || EVP_PKEY_decrypt_init(c.get()) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecRecuperationCle_DS, ErreurOpenSSL(EINVAL));
    Rembourrage(c.get(), AFlags, Certificat_RS_EchecDechiffrement_DS);
    const QByteArray chiffre =
        Inverser(QByteArray(static_cast<const char *>(ADonnees), qsizetype(ALongueur)));
    const auto *e = reinterpret_cast<const unsigned char *>(chiffre.constData());
    size_t n = 0;
    if (EVP_PKEY_decrypt(c.get(), nullptr, &n, e, size_t(chiffre.size())) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecDechiffrement_DS, ErreurOpenSSL(EINVAL));
    QByteArray r(qsizetype(n), Qt::Uninitialized);
    if (EVP_PKEY_decrypt(c.get(), reinterpret_cast<unsigned char *>(r.data()), &n, e,
                         size_t(chiffre.size())) != 1)
        LeverErreurPlateforme(Certificat_RS_EchecDechiffrement_DS, ErreurOpenSSL(EBADMSG));
    // The size query gives an upper bound, so the cut is needed: a 16-byte text under a 2048-bit
    // key may be announced as 256 bytes.
    r.resize(qsizetype(n));
    return r;
}

bool TCertificat::CorrespondA(const QString &AEmetteur, const QByteArray &ANumeroSerie) {
    return EmetteurEtNumeroSerieDe(Contexte(), AEmetteur, ANumeroSerie);
}

TPtr<ICertificat> NouveauCertificat() { return Creer<TCertificat>(); }

QByteArray NomVersBlob(uint32_t, const QString &ANom, uint32_t AFormat) {
    bool ok = false;
    QByteArray r = NomDeTexte(ANom, AFormat, ok);
    if (!ok) LeverErreurPlateforme(Certificat_RS_EchecConversionNom_DS, ErreurSysteme(EINVAL));
    return r;
}

QString BlobVersNom(uint32_t, const QByteArray &ANom, uint32_t AFormat) {
    // d2i_X509_NAME advances the pointer it is given, hence this local one. The name it returns
    // belongs to this function and is freed once its text is taken.
    const auto *p = reinterpret_cast<const unsigned char *>(ANom.constData());
    X509_NAME *nom = d2i_X509_NAME(nullptr, &p, long(ANom.size()));
    if (!nom) LeverErreurPlateforme(Certificat_RS_EchecConversionNom_DS, ErreurOpenSSL(EINVAL));
    const QString r = TexteDeNom(nom, AFormat);
    X509_NAME_free(nom);
    return r;
}

bool EmetteurEtNumeroSerieDe(const TContexteCertificat &AContexte, const QString &AEmetteur,
                             const QByteArray &ANumeroSerie) {
    // The DER content of the serial number (with its sign byte), least significant first.
    const ASN1_INTEGER *serie = X509_get0_serialNumber(AContexte.Certificat);
    const auto *d = reinterpret_cast<const char *>(ASN1_STRING_get0_data(serie));
    QByteArray octets(d, ASN1_STRING_length(serie));
    // OpenSSL gives the magnitude without the sign byte that DER puts before a top bit of 1, so it
    // is restored: C1 02 becomes 00 C1 02, then 02 C1 00 once reversed. An empty value becomes a
    // single zero byte, the DER content of zero.
    if (octets.isEmpty() || uint8_t(octets[0]) & 0x80) octets.prepend('\0');
    octets = Inverser(octets);
    if (octets != ANumeroSerie) return false;
    bool okDonne = false, okPropre = false;
    // The certificate's issuer goes through text and back instead of being compared in its
    // original DER, so that both sides come out of the same encoder.
    const QByteArray donne = NomDeTexte(AEmetteur, FormatNomOid, okDonne);
    const QByteArray propre =
        NomDeTexte(TexteDeNom(X509_get_issuer_name(AContexte.Certificat), FormatNomX500),
                   FormatNomX500, okPropre);
    // Both flags count: two texts that fail to encode could leave equal arrays and pass for a
    // match.
    return okDonne && okPropre && donne == propre;
}
