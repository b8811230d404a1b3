#pragma once

#include "core/communication/SequenceurOperationsOverlapped.h"
#include "core/objets/Interface.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// A channel is a descriptor; all ones stands for none.
using THandleCanal = uintptr_t;
constexpr THandleCanal CanalAucun = ~THandleCanal(0);

// The size of a read on a channel, and the unit in which a framed message's missing part is
// asked for.
constexpr uint32_t TailleLectureCanal = 16384;
// The largest message a channel accepts unless told otherwise.
constexpr uint32_t TailleMaximaleMessageParDefaut = 64u << 20;

// What opens and closes the channels of one sequencer. Codes are those of the engine.
struct IPointDAttacheCanauxCommunication : IInterface {
    TAV_GUID("{6633BA11-4591-4C5F-B57F-59551E666192}")
    virtual bool EstVerrouille() = 0;
    virtual void SetVerrouille(bool AVerrouille) = 0;
    virtual uint32_t Initialiser(TSequenceurOperationsOverlapped *APort) = 0;
    virtual uint32_t Finaliser() = 0;
    // Starts opening one channel (filed operation AParam). ACanal stays CanalAucun when no
    // channel results; a channel it gives is already the engine's to watch.
    virtual uint32_t OuvrirCanal(TSequenceurOperationsOverlapped *APort,
                                 TParamOperationOverlapped *AParam, QByteArray &ATampon,
                                 THandleCanal &ACanal) = 0;
    // False refuses a channel just opened.
    virtual bool ValiderCanal(THandleCanal ACanal, const QByteArray &ATampon) = 0;
    virtual uint32_t FermerCanal(THandleCanal ACanal) = 0;
    // Each read gives one whole message of the peer.
    virtual bool EstModeMessage() = 0;
    // Sets the lock and answers what it was, in one atomic step: two sequencers can never
    // both take it.
    virtual bool EchangerVerrouille(bool AVerrouille) = 0;
};

// What a sequencer tells, on its own thread.
struct IAbonneSequenceurCommunication : IInterface {
    TAV_GUID("{0BB182BD-AF95-47E5-8BDC-2413E9C9DD7E}")
    virtual void TraiterFinInitialisation() = 0;
    virtual void TraiterOuvertureCanal(THandleCanal ACanal) = 0;
    virtual void TraiterFermetureCanal(THandleCanal ACanal) = 0;
    // One whole message. The subscriber takes the bytes and leaves the array empty; without
    // framing, what it leaves starts the next message of the channel.
    virtual void TraiterReceptionDonnees(THandleCanal ACanal, QByteArray &ADonnees) = 0;
    // A write with a non-zero exchange identifier has completed.
    virtual void TraiterEnvoiDonnees(THandleCanal ACanal, int32_t AIdEchange) = 0;
    virtual void TraiterDiffusionParametre(THandleCanal ACanal,
                                           const TPtr<IInterface> &AParametre) = 0;
    virtual void TraiterTrace(const QString &ATrace) = 0;
    // ACanal is CanalAucun for an error that concerns no channel.
    virtual void TraiterErreur(THandleCanal ACanal, const QString &AErreur) = 0;
};

class TSequenceurCommunication;

class TParamCommunication : public TParamOperationOverlapped {
public:
    TParamCommunication(TSequenceurCommunication *ASequenceur, THandleCanal ACanal)
        : FSequenceur(ASequenceur), FCanal(ACanal) {}
    // A write in progress keeps its channel open through a polite close.
    virtual bool EmpecheFermetureCanal() = 0;

    TSequenceurCommunication *FSequenceur;
    THandleCanal FCanal;
};

class TParamOuvertureCanal : public TParamCommunication {
public:
    explicit TParamOuvertureCanal(TSequenceurCommunication *ASequenceur);
    void Terminer(uint32_t ACode, uint32_t ANbOctets) override;
    bool EmpecheFermetureCanal() override { return false; }

    QByteArray FTampon;
};

// The read buffer is the room after the bytes already received, in one array: what a read
// brings is not copied again.
class TParamReadFile : public TParamCommunication {
public:
    TParamReadFile(TSequenceurCommunication *ASequenceur, THandleCanal ACanal, QByteArray ADejaRecu,
                   uint32_t ATaille);
    void Terminer(uint32_t ACode, uint32_t ANbOctets) override;
    bool EmpecheFermetureCanal() override { return false; }
    char *Tampon() { return FDonnees.data() + FDejaRecu; }

    QByteArray FDonnees;
    qsizetype FDejaRecu;
    uint32_t FTaille;
};

class TParamWriteFile : public TParamCommunication {
public:
    TParamWriteFile(TSequenceurCommunication *ASequenceur, THandleCanal ACanal, QByteArray ADonnees,
                    int32_t AIdEchange)
        : TParamCommunication(ASequenceur, ACanal), FDonnees(std::move(ADonnees)),
          FIdEchange(AIdEchange) {}
    void Terminer(uint32_t ACode, uint32_t ANbOctets) override;
    bool EmpecheFermetureCanal() override { return true; }

    QByteArray FDonnees;
    int32_t FIdEchange;
};

// A byte-message transport over the channels of one attach point, on one thread: a read
// always pending on every open channel, each whole message handed to the subscriber, and,
// on a byte-stream channel with framing, a 16-byte header before each message:
//   0xA0, "OrlekNt", then the payload length times 3215199354 as an unsigned 64-bit
//   little-endian number.
// Completion handlers report failures to the subscriber rather than raise.
class TSequenceurCommunication : public TSequenceurOperationsOverlapped {
public:
    // Raises "Impossible d'accéder aux mêmes canaux de communication depuis plusieurs
    // threads." when another sequencer holds the attach point.
    TSequenceurCommunication(const TPtr<IPointDAttacheCanauxCommunication> &APointDAttache,
                             const TPtr<IAbonneSequenceurCommunication> &AAbonne,
                             bool AEncapsulerMessagesEnModeFlux,
                             uint32_t ATailleMaximaleMessage = TailleMaximaleMessageParDefaut);
    ~TSequenceurCommunication() override;

    void Initialiser();
    void Finaliser();
    void DemanderEnvoiDonnees(THandleCanal ACanal, const QByteArray &ADonnees, int32_t AIdEchange);
    void DemanderDiffusionParametre(THandleCanal ACanal, const TPtr<IInterface> &AParametre);
    void DemanderFermetureCanal(THandleCanal ACanal, const QString &ARaison);
    void DemanderArret(bool AForcerFermeture);

    const QList<THandleCanal> &Canaux() const { return FCanaux; }

    // The frame header prefixed to the payload, in place.
    static void Encapsuler(QByteArray &ADonnees);
    // Cuts one message off the front of AData. False while it is incomplete (ATailleSuivante
    // then asks for its missing part, rounded up to TailleLectureCanal) or when the header is
    // bad (AEnteteIncorrecte), that is a wrong marker, a length that is not a multiple of
    // the factor, or one above ATailleMaximale.
    static bool Decapsuler(QByteArray &ADonnees, uint32_t &ATailleSuivante, QByteArray &AMessage,
                           bool &AEnteteIncorrecte,
                           uint32_t ATailleMaximale = TailleMaximaleMessageParDefaut);

protected:
    void TraiterOverlappedInconnu(TOverlapped *APtrOverlapped, uint32_t ACode,
                                  uint32_t ANbOctets) override;

private:
    friend class TParamOuvertureCanal;
    friend class TParamReadFile;
    friend class TParamWriteFile;

    void SignalerErreur(THandleCanal ACanal, const QString &ATexte, bool AFermer);
    void LancerOuvertureCanal();
    void TraiterOuverture(THandleCanal ACanal, const QByteArray &ATampon, uint32_t ACode);
    void LancerLecture(THandleCanal ACanal, QByteArray ADejaRecu, uint32_t ATaille);
    void TraiterLecture(THandleCanal ACanal, QByteArray &ADonnees, qsizetype ADejaRecu,
                        uint32_t ATaille, uint32_t ACode, uint32_t ANbOctets);
    void EnvoyerDonnees(THandleCanal ACanal, QByteArray ADonnees, int32_t AIdEchange);
    void TraiterEcriture(THandleCanal ACanal, uint32_t ACode, int32_t AIdEchange);
    void FermerCanal(THandleCanal ACanal, bool AForcer);
    void FermerTousCanaux(bool AForcer);

    TPtr<IAbonneSequenceurCommunication> FAbonne;
    TPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
    bool FEncapsulerMessages;
    bool FModeMessage;
    bool FVerrouPris = false;
    uint32_t FTailleMaximaleMessage;
    QList<THandleCanal> FCanaux;
};
