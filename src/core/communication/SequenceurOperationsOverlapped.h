#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <mutex>

// The completion engine of the communication threads, over epoll. Its contract is that of a
// completion port: an operation is filed under the address of its own record before it is
// started; a start that completes at once queues its packet (code 0 and the byte count); one
// that would block leaves FCodeDebut at CodeEnCours and its descriptor is watched, readiness
// then doing the I/O and queuing the packet; a start that fails at once keeps its own code
// and queues nothing, so that the loop's zero-millisecond wait completes it.
//
// Codes keep their Windows meaning at this edge (one mapping from errno, below), since the
// communication layer's decisions are written in them.
constexpr uint32_t CodeSucces = 0;
constexpr uint32_t CodeHandleInvalide = 6;           // EBADF: the descriptor is closed
constexpr uint32_t CodeDonneesInvalides = 13;        // a message above the channel's limit
constexpr uint32_t CodeParametreInvalide = 87;       // EINVAL
constexpr uint32_t CodeTubeBrise = 109;              // EPIPE, ECONNRESET, a zero-byte read
constexpr uint32_t CodeTubeOccupe = 231;             // EAGAIN on connect: the listener is full
constexpr uint32_t CodeAucunProcessus = 233;         // ENOTCONN, ECONNREFUSED
constexpr uint32_t CodeDonneesSupplementaires = 234; // the message goes on
constexpr uint32_t CodeDelaiDepasse = 258;           // the zero wait found nothing
constexpr uint32_t CodeOperationAnnulee = 995;       // ECANCELED
constexpr uint32_t CodeEnCours = 997;                // the operation waits for its descriptor
// Any other errno travels with this bit (Windows' bit of application codes).
constexpr uint32_t BitCodeErrno = 0x20000000u;

// The code standing for an errno value, and back (0 when the code stands for none).
uint32_t CodeDepuisErrno(int AErrno);
int ErrnoDepuisCode(uint32_t ACode);
// AFormat filled with the code (%0), its text (%1) and AContexte (%2).
QString FormaterErreurCommunication(const QString &AFormat, uint32_t ACode,
                                    const QString &AContexte = QString());

// The stand-in of the OVERLAPPED record: what the engine keeps of an operation's I/O.
struct TOverlapped {
    enum TGenre : uint8_t { goAucun, goLecture, goLectureMessage, goEcriture, goConnexion };
    TGenre Genre = goAucun;
    int Descripteur = -1;
    char *Tampon = nullptr;
    uint32_t Taille = 0;
    // Bytes already written by a write that the descriptor took in parts.
    uint32_t Fait = 0;
};

// One operation. A plain object: the engine frees it once it has completed.
class TParamOperationOverlapped {
public:
    TParamOperationOverlapped();
    TParamOperationOverlapped(const TParamOperationOverlapped &) = delete;
    TParamOperationOverlapped &operator=(const TParamOperationOverlapped &) = delete;
    virtual ~TParamOperationOverlapped();

    virtual void Terminer(uint32_t ACode, uint32_t ANbOctets) = 0;

    TOverlapped FOverlapped;
    uint32_t FCodeDebut = CodeSucces;
    uint32_t FNbOctetsDebut = 0;
    bool FOperationAnnulee = false;
    // The key under which the engine files the operation.
    TOverlapped *FPtrOverlapped;
};

// The engine. Only SignalerPtrOverlapped, SignalerParamOperation and SignalerCommandes may
// be called from other threads; everything else belongs to the thread that runs Boucler.
class TSequenceurOperationsOverlapped {
public:
    // Raises "Erreur interne (CreateIoCompletionPort, ...)" when epoll or its eventfd cannot
    // be made.
    TSequenceurOperationsOverlapped();
    TSequenceurOperationsOverlapped(const TSequenceurOperationsOverlapped &) = delete;
    TSequenceurOperationsOverlapped &operator=(const TSequenceurOperationsOverlapped &) = delete;
    // Frees the operations still filed (a loop ended by an exception leaves them).
    virtual ~TSequenceurOperationsOverlapped();

    void AjouterParamOperation(TParamOperationOverlapped *AParam);
    void EnleverParamOperation(TParamOperationOverlapped *AParam);
    int32_t NombreParamOperations() const { return int32_t(FDicParamOperations.size()); }

    // Any thread: queues a packet of 0 bytes for that address and wakes the loop.
    void SignalerPtrOverlapped(TOverlapped *APtrOverlapped);
    void SignalerParamOperation(TParamOperationOverlapped *AParam);
    void SignalerCommandes();

    // Runs completions until no operation is filed. A failed wait raises "Erreur interne
    // (GetQueuedCompletionStatus, ...)"; the operations then stay filed.
    void Boucler();
    void DetruireParamCommandes();

    // Starts of the filed operation AParam on a non-blocking descriptor; each answers the
    // code for FCodeDebut (0 with its packet queued, CodeEnCours, or a failure).
    // AMessage: a datagram socket whose messages are handed out in reads of ATaille bytes,
    // all but the last ending with CodeDonneesSupplementaires.
    virtual uint32_t ReadFile(TParamOperationOverlapped *AParam, int ADescripteur, char *ATampon,
                              uint32_t ATaille, bool AMessage);
    uint32_t WriteFile(TParamOperationOverlapped *AParam, int ADescripteur, const char *ADonnees,
                       uint32_t ATaille);
    // A connection left in progress (EINPROGRESS): completes once the descriptor is writable.
    uint32_t AttendreConnexion(TParamOperationOverlapped *AParam, int ADescripteur);
    // Every operation waiting on the descriptor completes with CodeOperationAnnulee; a message
    // being handed out is dropped. Answers 0 or the failure's code.
    uint32_t CancelIo(int ADescripteur);
    // The largest message a datagram read accepts; a larger one is dropped unread and its
    // read completes with CodeDonneesInvalides.
    void SetTailleMaximaleMessage(uint32_t ATaille) { FTailleMaximaleMessage = ATaille; }

    TParamOperationOverlapped *FParamCommandes = nullptr;

protected:
    const QHash<TOverlapped *, TParamOperationOverlapped *> &DicParamOperations() const {
        return FDicParamOperations;
    }
    // A packet whose address is neither filed nor the command wake-up.
    virtual void TraiterOverlappedInconnu(TOverlapped *APtrOverlapped, uint32_t ACode,
                                          uint32_t ANbOctets);

private:
    struct TPaquet {
        TOverlapped *Adresse;
        uint32_t Code;
        uint32_t NbOctets;
    };
    struct TSurveillance {
        QList<TParamOperationOverlapped *> Operations;
        uint32_t Evenements = 0;
    };

    void Poster(const TPaquet &APaquet);
    // False when the zero wait found nothing.
    bool Attendre(bool AInfini, TPaquet &APaquet);
    void Completer(TParamOperationOverlapped *AParam, uint32_t ACode, uint32_t ANbOctets);
    // Tries the I/O of AParam; false when the descriptor would still block.
    bool Essayer(TParamOperationOverlapped *AParam, uint32_t &ACode, uint32_t &ANbOctets);
    // The code of a start that did its I/O at once, its packet queued unless it failed.
    uint32_t Demarre(TParamOperationOverlapped *AParam, uint32_t ACode, uint32_t ANbOctets);
    void Surveiller(TParamOperationOverlapped *AParam);
    void MettreAJourSurveillance(int ADescripteur);
    void TraiterDisponibilite(int ADescripteur);

    int FEpoll = -1;
    int FReveil = -1;
    QHash<TOverlapped *, TParamOperationOverlapped *> FDicParamOperations;
    QHash<int, TSurveillance> FSurveillances;
    // What is left of a datagram that the reads hand out in parts, by descriptor.
    QHash<int, QByteArray> FMessagesEnCours;
    uint32_t FTailleMaximaleMessage = 64u << 20;
    std::mutex FVerrouPaquets;
    std::deque<TPaquet> FPaquets;
};
