#pragma once

#include "core/crypto/Certificat.h"
#include "core/crypto/ContexteCertificat.h"
#include "core/objets/ObjetInterfacable.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A store of certificates: in memory, or one of the program's own folder stores.
struct IMagasinCertificats : IInterface {
    TAV_GUID("{B3D17E42-9C5A-4F0E-8B61-2A7C4D93E815}")
    virtual PMagasinOpenSSL GetHandle() = 0;
    virtual void SetHandle(const PMagasinOpenSSL &AMagasin) = 0;
    // In enumeration order; each outlives the store's wrapper.
    virtual QList<TPtr<ICertificat>> GetCertificats() = 0;
    // The stored copy replaces one of the same thumbprint. When ASddl is not empty and the
    // key is known to be there, its rights are given by ASddl.
    virtual void Ajouter(const TPtr<ICertificat> &ACertificat, TPtr<ICertificat> &AStocke,
                         const QString &ASddl) = 0;
    // Removes the certificate (and its key) from the store it belongs to and empties the
    // certificate object.
    virtual void Supprimer(const TPtr<ICertificat> &ACertificat) = 0;
    // Adds a certificate in its element form (ICertificat::Serialiser).
    virtual void Importer(const QByteArray &AElement, TPtr<ICertificat> &AStocke,
                          const QString &ASddl) = 0;
    // Nullptr when none is found.
    virtual TPtr<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1 &AEmpreinte) = 0;
    // The first whose subject, written in format 3, holds the text (case ignored).
    virtual TPtr<ICertificat> ChercherParSujet(const QString &ATexte) = 0;
    virtual TPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(const QString &AEmetteur,
                                                               const QByteArray &ANumeroSerie) = 0;
};

class TMagasinCertificats : public TObjetInterfacable, public IMagasinCertificats {
    TAV_INTERFACES(TMagasinCertificats, TObjetInterfacable, IMagasinCertificats)
public:
    explicit TMagasinCertificats(const PMagasinOpenSSL &AMagasin);

    PMagasinOpenSSL GetHandle() override { return FMagasin; }
    void SetHandle(const PMagasinOpenSSL &AMagasin) override { FMagasin = AMagasin; }
    QList<TPtr<ICertificat>> GetCertificats() override;
    void Ajouter(const TPtr<ICertificat> &ACertificat, TPtr<ICertificat> &AStocke,
                 const QString &ASddl) override;
    void Supprimer(const TPtr<ICertificat> &ACertificat) override;
    void Importer(const QByteArray &AElement, TPtr<ICertificat> &AStocke,
                  const QString &ASddl) override;
    TPtr<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1 &AEmpreinte) override;
    TPtr<ICertificat> ChercherParSujet(const QString &ATexte) override;
    TPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(const QString &AEmetteur,
                                                       const QByteArray &ANumeroSerie) override;
    void Destroy() override;

private:
    TMagasinOpenSSL &Magasin();
    void AjouterContexte(const TContexteCertificat &AContexte, TPtr<ICertificat> &AStocke,
                         const QString &ASddl);

    PMagasinOpenSSL FMagasin;
};

// The personal store, where the TLS client looks for its certificate.
inline const QString NomMagasinPersonnel = QStringLiteral("MY");

TPtr<IMagasinCertificats> NouveauMagasinTemporaire();
// The program's folder store of that name, per user or for the machine. The user's is
// created (mode 0700) when missing; a missing machine store raises
// "Impossible d'ouvrir le magasin de certificats "%0:s" [0x%1:.8x] : %2:s". The machine's
// is read-only unless the process may write there.
TPtr<IMagasinCertificats> OuvrirMagasinSysteme(const QString &ANom, bool AMachine);

// Where the folder stores lie: the folders stand above this one, and install their answer
// at start-up (InitialiserCore). Answers the function it replaced.
using TRacineMagasinsSysteme = QString (*)(bool AMachine);
TRacineMagasinsSysteme DefinirRacineMagasinsSysteme(TRacineMagasinsSysteme ARacine);

// Flags of ImporterPfx.
constexpr uint32_t PfxClesExportables = 1;
constexpr uint32_t PfxJeuClesMachine = 0x20;
// A memory store of the PKCS #12 content's certificates, with their keys and friendly
// names. Content protected by the older RC2 / 3DES schemes is read too.
TPtr<IMagasinCertificats> ImporterPfx(const QByteArray &AContenu, const QString &AMotDePasse,
                                      bool AClesExportables, bool AJeuClesMachine);
// Every certificate of the store with its key; a key that may not be exported raises.
QByteArray ExporterPfx(const TPtr<IMagasinCertificats> &AMagasin, const QString &AMotDePasse);
