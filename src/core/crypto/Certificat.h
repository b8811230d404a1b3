#pragma once

#include "core/crypto/ContexteCertificat.h"
#include "core/crypto/Hachage.h"
#include "core/dates/Times.h"
#include "core/objets/ObjetInterfacable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// Encodings of names and searches (X.509 alone, with PKCS #7).
constexpr uint32_t EncodageX509Asn = 1;
constexpr uint32_t EncodageX509EtPkcs7 = 0x10001;
// Formats of name texts.
constexpr uint32_t FormatNomSimple = 1;
constexpr uint32_t FormatNomOid = 2;
constexpr uint32_t FormatNomX500 = 3;
// Extended usages (GetUsagesEtendus).
constexpr uint32_t UsageAuthentificationClient = 1;  // 1.3.6.1.5.5.7.3.2
constexpr uint32_t UsageAuthentificationServeur = 2; // 1.3.6.1.5.5.7.3.1
// Key usages (GetUsagesCle): a set whose members are these values.
constexpr uint32_t UsageCleChiffrementSeul = 1;
constexpr uint32_t UsageCleSignatureListesRevocation = 2 | 4;
constexpr uint32_t UsageCleSignatureCertificats = 8;
constexpr uint32_t UsageCleAccordCles = 16;
constexpr uint32_t UsageCleChiffrementDonnees = 32;
constexpr uint32_t UsageCleChiffrementCles = 64;
constexpr uint32_t UsageCleNonRepudiation = 128;
constexpr uint32_t UsageCleSignatureNumerique = 256;
// Hash algorithms of Signer and VerifierSignature: AlgoSHA1 and AlgoSHA256.
constexpr uint32_t AlgoSHA1 = 0x8004;
// Chiffrer and Dechiffrer: OAEP padding rather than PKCS #1 v1.5.
constexpr uint32_t ChiffrementOAEP = 0x40;

using TypeEmpreinteSha1 = std::array<uint8_t, 20>;

// One X.509 certificate with its properties and, when it has one, its private key. Every
// failure raises with its message and the failing library call's code and text.
struct ICertificat : IInterface {
    TAV_GUID("{4E0B7C5A-2F1D-4C86-9A3E-71D5B2C8F604}")
    // The context itself (nullptr when empty), shared rather than copied.
    virtual PContexteCertificat GetContexte() = 0;
    virtual void SetContexte(const PContexteCertificat &AContexte) = 0;
    // The element form of the certificate with its properties.
    virtual QByteArray Serialiser() = 0;
    virtual void Deserialiser(const QByteArray &AElement) = 0;
    // The subject in one of the name formats.
    virtual QString GetNom(uint32_t AFormat) = 0;
    // 0 when the extension is absent.
    virtual uint32_t GetUsagesEtendus() = 0;
    // The empty set when the extension is absent.
    virtual uint32_t GetUsagesCle() = 0;
    // The validity, on the local clock.
    virtual TDateTime GetDateDebut() = 0;
    virtual TDateTime GetDateFin() = 0;
    virtual void GetEmpreinte(TypeEmpreinteSha1 &AEmpreinte) = 0;
    virtual QString GetNomConvivial() = 0;
    // Empty when the property is absent.
    virtual QByteArray GetPropriete(uint32_t ANumero) = 0;
    // Nullptr removes the property. A certificate of a folder store is written again.
    virtual void SetPropriete(uint32_t ANumero, const QByteArray *ADonnees, uint32_t AFlags) = 0;
    // False when it is not known; else APresente tells whether the key is there.
    virtual bool PossedeClePrivee(bool &APresente, uint32_t AFlags) = 0;
    // The key file's rights become those of the descriptor (CreerDroitsWindows).
    virtual void AutoriserAccesClePrivee(const QString &ASddl) = 0;
    // RSA PKCS #1 v1.5 over the digest of AAlgorithme; the signature is big-endian.
    virtual QByteArray Signer(const QByteArray &ADonnees, uint32_t AAlgorithme) = 0;
    // True, or raises "La vérification de la signature a échoué [0x%0:.8x] : %1:s".
    virtual bool VerifierSignature(const QByteArray &ADonnees, const QByteArray &ASignature,
                                   uint32_t AAlgorithme) = 0;
    // RSA with the certificate's key. The enciphered bytes are least significant first, as
    // the peers that read them expect (the reverse of PKCS #1's order).
    virtual QByteArray Chiffrer(const void *ADonnees, uint32_t ALongueur, uint32_t AFlags) = 0;
    virtual QByteArray Dechiffrer(const void *ADonnees, uint32_t ALongueur, uint32_t AFlags) = 0;
    // The issuer written in format 2 or 3, and the serial number least significant byte
    // first.
    virtual bool CorrespondA(const QString &AEmetteur, const QByteArray &ANumeroSerie) = 0;
};

class TCertificat : public TObjetInterfacable, public ICertificat {
    TAV_INTERFACES(TCertificat, TObjetInterfacable, ICertificat)
public:
    explicit TCertificat(const PContexteCertificat &AContexte = nullptr);

    PContexteCertificat GetContexte() override { return FContexte; }
    void SetContexte(const PContexteCertificat &AContexte) override { FContexte = AContexte; }
    QByteArray Serialiser() override;
    void Deserialiser(const QByteArray &AElement) override;
    QString GetNom(uint32_t AFormat) override;
    uint32_t GetUsagesEtendus() override;
    uint32_t GetUsagesCle() override;
    TDateTime GetDateDebut() override;
    TDateTime GetDateFin() override;
    void GetEmpreinte(TypeEmpreinteSha1 &AEmpreinte) override;
    QString GetNomConvivial() override;
    QByteArray GetPropriete(uint32_t ANumero) override;
    void SetPropriete(uint32_t ANumero, const QByteArray *ADonnees, uint32_t AFlags) override;
    bool PossedeClePrivee(bool &APresente, uint32_t AFlags) override;
    void AutoriserAccesClePrivee(const QString &ASddl) override;
    QByteArray Signer(const QByteArray &ADonnees, uint32_t AAlgorithme) override;
    bool VerifierSignature(const QByteArray &ADonnees, const QByteArray &ASignature,
                           uint32_t AAlgorithme) override;
    QByteArray Chiffrer(const void *ADonnees, uint32_t ALongueur, uint32_t AFlags) override;
    QByteArray Dechiffrer(const void *ADonnees, uint32_t ALongueur, uint32_t AFlags) override;
    bool CorrespondA(const QString &AEmetteur, const QByteArray &ANumeroSerie) override;

    void Destroy() override;

private:
    TContexteCertificat &Contexte();
    EVP_PKEY *Cle();

    PContexteCertificat FContexte;
};

TPtr<ICertificat> NouveauCertificat();

// The DER of a name text (formats 2 and 3); a malformed text raises
// "Impossible de convertir le nom du certificat [0x%0:.8x] : %1:s".
QByteArray NomVersBlob(uint32_t AEncodage, const QString &ANom, uint32_t AFormat);
QString BlobVersNom(uint32_t AEncodage, const QByteArray &ANom, uint32_t AFormat);
// Whether the context's issuer, written out and encoded again, is the issuer text's, and
// its serial number those bytes (least significant first).
bool EmetteurEtNumeroSerieDe(const TContexteCertificat &AContexte, const QString &AEmetteur,
                             const QByteArray &ANumeroSerie);
