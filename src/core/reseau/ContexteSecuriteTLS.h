#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/reseau/InfoIdentificationTLS.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

typedef struct bio_st BIO;

// States of a context.
constexpr uint8_t EtatTLSInitial = 0;
constexpr uint8_t EtatTLSNegociation = 1;
constexpr uint8_t EtatTLSEtabli = 2;
constexpr uint8_t EtatTLSFermeture = 3;
constexpr uint8_t EtatTLSFerme = 4;
constexpr uint8_t EtatTLSAbandonne = 5;

// The TLS client side of one connection, kept apart from the socket: the owner hands it
// every block read, sends every block it asks to send (after every call, whatever the
// answer), encrypts through it and takes the decrypted data back. An operation in a state
// that does not allow it raises "L'échange ne peut pas être sécurisé avec TLS car le
// contexte de sécurité SChannel n'est pas dans l'état attendu (%d)." with the state; a
// failure of the exchange raises the TLS error, the context keeping its state and buffers
// for the owner to drop the connection.
struct IContexteSecuriteTLS : IInterface {
    TAV_GUID("{F80D6373-C61D-4EC0-9CEF-94B9C532CEB9}")
    virtual uint8_t GetEtat() = 0;
    // "Protocole %0:s / Chiffrement %1:s, %2:d bits / Hachage %3:s, %4:d bits / Échange des
    // clés %5:s, %6:d bits", the negotiated algorithms under their CryptoAPI numbers.
    virtual QString Description() = 0;
    // From states 0 and 4: the client's first message.
    virtual void Demarrer() = 0;
    // In state 2, sends close-notify; raises in state 1; does nothing in the others.
    virtual void Arreter() = 0;
    virtual void Abandonner() = 0;
    // State 2 only: records of at most the negotiated fragment each; nothing for no data.
    virtual void Chiffrer(const QByteArray &ADonnees) = 0;
    virtual QByteArray ExtraireDonneesDechiffrees() = 0;
    // False while a record or handshake message is incomplete (its bytes wait for the
    // rest) or the handshake waits for the peer's next flight; else true.
    virtual bool TraiterDonneesRecues(const QByteArray &ADonnees) = 0;
    virtual QByteArray ExtraireDonneesAEnvoyer() = 0;
};

// An OpenSSL connection over two memory BIOs: what is received is written into the read
// BIO, what the connection writes is drained from the write BIO.
class TContexteSecuriteTLS : public TObjetInterfacable,
                             public IContexteSecuriteTLS,
                             private TProprietaireConnexionTLS {
    TAV_INTERFACES(TContexteSecuriteTLS, TObjetInterfacable, IContexteSecuriteTLS)
public:
    explicit TContexteSecuriteTLS(const TPtr<IInfoIdentificationTLS> &AIdentification);

    uint8_t GetEtat() override { return FEtat; }
    QString Description() override;
    void Demarrer() override;
    void Arreter() override;
    void Abandonner() override;
    void Chiffrer(const QByteArray &ADonnees) override;
    QByteArray ExtraireDonneesDechiffrees() override;
    bool TraiterDonneesRecues(const QByteArray &ADonnees) override;
    QByteArray ExtraireDonneesAEnvoyer() override;

    void Destroy() override;

private:
    int CertificatClientDemande(SSL *AContexte, X509 **ACertificat, EVP_PKEY **ACle) override;

    [[noreturn]] void LeverErreurEtat() const;
    void VerifierEtat(bool AAutorise) const {
        if (!AAutorise) LeverErreurEtat();
    }
    // Answers the result of an OpenSSL call that may need more input: true when it went
    // through, false when it waits for the peer; raises on any failure.
    bool Resultat(int AResultat);
    bool EtapeNegociation();
    bool Dechiffrer();
    void Etablir();
    void Fermer();
    void LibererConnexion();
    void RecupererAEnvoyer();
    // Received bytes not yet made into whole records.
    bool DonneesEnAttente() const { return FOctetsEnTete > 0 || FResteRecord > 0; }
    void SuivreRecords(const QByteArray &AOctets);

    TPtr<IInfoIdentificationTLS> FIdentification;
    uint8_t FEtat = EtatTLSInitial;
    SSL *FConnexion = nullptr;
    BIO *FLecture = nullptr;  // owned by the connection
    BIO *FEcriture = nullptr; // owned by the connection
    // Where the received bytes stand in the records' framing (a 5-byte header whose last two
    // bytes are the length): what the library holds of an incomplete record is not told
    // by it.
    uint8_t FEnTete[5] = {};
    int FOctetsEnTete = 0;
    qsizetype FResteRecord = 0;
    QByteArray FAEnvoyer; // what a freed connection left to send
    QByteArray FDechiffrees;
    std::exception_ptr FErreurRappel; // raised inside a callback of the library
};

TPtr<IContexteSecuriteTLS>
CreerContexteSecuriteTLS(const TPtr<IInfoIdentificationTLS> &AIdentification);
