#pragma once

#include "core/socle/ChaineRessource.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <memory>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct X509_name_st X509_NAME;

// The small platform layer under the certificates and their stores, over OpenSSL 3: a
// certificate context (the certificate, its properties and its private key) and a store of
// contexts, in memory or kept in a folder of the program's own.

// Property numbers of a context.
constexpr uint32_t ProprieteFournisseurCle = 2; // the key's file name in its store (UTF-8)
constexpr uint32_t ProprieteEmpreinteSha1 = 3;  // computed
constexpr uint32_t ProprieteNomConvivial = 11;  // UTF-16LE with its null
constexpr uint32_t ProprieteCertificat = 32;    // the DER of the certificate, in the element

// A failure of the platform: OpenSSL's packed error code, or an errno value, and its text.
struct TErreurPlateforme {
    uint32_t Code;
    QString Texte;
};
// The oldest error of the calling thread's OpenSSL queue (which is emptied); AParDefaut
// (an errno value) when the queue holds none.
TErreurPlateforme ErreurOpenSSL(int AParDefaut);
TErreurPlateforme ErreurSysteme(int ACode);
// AMessage ("... [0x%0:.8x] : %1:s") filled with the error.
[[noreturn]] void LeverErreurPlateforme(const TChaineRessource &AMessage,
                                        const TErreurPlateforme &AErreur);

class TMagasinOpenSSL;

struct TContexteCertificat {
    TContexteCertificat(X509 *ACertificat); // takes the reference
    ~TContexteCertificat();
    TContexteCertificat(const TContexteCertificat &) = delete;
    TContexteCertificat &operator=(const TContexteCertificat &) = delete;

    // A copy with the same certificate, properties and key, in no store.
    std::shared_ptr<TContexteCertificat> Copier() const;

    QByteArray Propriete(uint32_t ANumero) const; // empty when absent
    bool PossedePropriete(uint32_t ANumero) const;
    // An empty AValeur with ASupprimer removes the property.
    void DefinirPropriete(uint32_t ANumero, const QByteArray &AValeur);
    void SupprimerPropriete(uint32_t ANumero);
    QByteArray Empreinte() const; // 20 bytes
    QString EmpreinteHexa() const;

    // The element form: for each property in the order it was set, then for the
    // certificate as property 32, its number, the encoding 1 and its length as 32-bit
    // little-endian words, then its bytes.
    QByteArray Element() const;
    // Nullptr for a malformed element.
    static std::shared_ptr<TContexteCertificat> DepuisElement(const QByteArray &AElement);

    // The private key, from memory or from the store's key file; nullptr when there is none
    // or it cannot be read (AErreur then tells why; Code 0 when there is none).
    EVP_PKEY *ClePrivee(TErreurPlateforme *AErreur = nullptr) const;
    // The key file's path, empty when the key is not kept in a file.
    QString FichierCle() const;

    X509 *Certificat;
    EVP_PKEY *Cle = nullptr; // owned; read from the key file on first use
    bool CleExportable = true;
    std::weak_ptr<TMagasinOpenSSL> Magasin;

private:
    QList<QPair<uint32_t, QByteArray>> FProprietes;
};
using PContexteCertificat = std::shared_ptr<TContexteCertificat>;

// Certificates in memory, or in a folder: one file per certificate, named after its
// thumbprint ("<SHA-1 in hexadecimal>.cer", its element), and its private key beside it in
// PKCS#8 ("<SHA-1>.key"), both created with mode 0600 in a folder of mode 0700.
class TMagasinOpenSSL : public std::enable_shared_from_this<TMagasinOpenSSL> {
public:
    static std::shared_ptr<TMagasinOpenSSL> EnMemoire();
    // Reads the folder's certificates. A failure raises AMessage with the error.
    static std::shared_ptr<TMagasinOpenSSL> DeDossier(const QString &ADossier, bool ALectureSeule,
                                                      const TChaineRessource &AMessage);

    const QList<PContexteCertificat> &Certificats() const { return FCertificats; }
    // A copy of the context becomes the store's, replacing one of the same thumbprint; the
    // key file is written before the certificate's. Raises AMessage on failure.
    PContexteCertificat Ajouter(const TContexteCertificat &AContexte,
                                const TChaineRessource &AMessage);
    // The certificate's file and its key file go together.
    void Supprimer(const PContexteCertificat &AContexte, const TChaineRessource &AMessage);
    // Writes the context's element again after a change of its properties.
    void Reecrire(const TContexteCertificat &AContexte, const TChaineRessource &AMessage);
    QString Dossier() const { return FDossier; }

private:
    QString FDossier; // empty in memory
    bool FLectureSeule = false;
    QList<PContexteCertificat> FCertificats;
};
using PMagasinOpenSSL = std::shared_ptr<TMagasinOpenSSL>;

// Writes a file through a temporary one renamed into place, created with AMode (never
// widened then narrowed). Answers 0 or the errno value of the failure.
int EcrireFichierProtege(const QString &AChemin, const QByteArray &AOctets, uint32_t AMode);
// Creates the missing folders of a path with AMode. Answers 0 or the errno value.
int CreerDossiers(const QString &AChemin, uint32_t AMode);

// Name texts: 1 the values only, 2 "OID=value", 3 "CN=value"; relative names in their
// encoded order joined by ", ", the values of one joined by " + ", a value holding
// , + = " < > # ; a line break or blanks at its ends written between double quotes (an
// inner quote doubled).
QString TexteDeNom(const X509_NAME *ANom, uint32_t AFormat);
// The DER of a name written in format 2 or 3 (either key form is read); empty on a
// malformed text or format 1.
QByteArray NomDeTexte(const QString &ATexte, uint32_t AFormat, bool &AOk);
