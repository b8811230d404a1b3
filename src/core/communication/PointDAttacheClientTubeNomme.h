#pragma once

#include "core/communication/SequenceurCommunication.h"
#include "core/objets/ObjetInterfacable.h"

#include <atomic>
#include <sys/types.h>

// The desired access of a channel.
constexpr uint32_t AccesLectureCanal = 0x80000000u;
constexpr uint32_t AccesEcritureCanal = 0x40000000u;
// Read mode bit 1: each read gives one whole message (a datagram socket).
constexpr uint32_t ModeLectureMessage = 2;

// The client end of one local socket, where the system had a named-pipe client: a single
// channel, connected without blocking. Message mode gives a SOCK_SEQPACKET socket, byte mode
// a SOCK_STREAM one. Whoever listens on the path is accepted only when it runs as root or
// as this process's user: a path squatted by another user cannot talk to the program.
class TPointDAttacheClientTubeNomme : public TObjetInterfacable,
                                      public IPointDAttacheCanauxCommunication {
    TAV_INTERFACES(TPointDAttacheClientTubeNomme, TObjetInterfacable,
                   IPointDAttacheCanauxCommunication)
public:
    TPointDAttacheClientTubeNomme(const QString &AChemin, uint32_t AAccesDesire,
                                  uint32_t AModeLecture);

    bool EstVerrouille() override { return FVerrouille.load(); }
    void SetVerrouille(bool AVerrouille) override { FVerrouille.store(AVerrouille); }
    bool EchangerVerrouille(bool AVerrouille) override { return FVerrouille.exchange(AVerrouille); }
    uint32_t Initialiser(TSequenceurOperationsOverlapped *APort) override;
    uint32_t Finaliser() override { return CodeSucces; }
    // Answers 0 without a channel once one was opened.
    uint32_t OuvrirCanal(TSequenceurOperationsOverlapped *APort, TParamOperationOverlapped *AParam,
                         QByteArray &ATampon, THandleCanal &ACanal) override;
    bool ValiderCanal(THandleCanal ACanal, const QByteArray &ATampon) override;
    uint32_t FermerCanal(THandleCanal ACanal) override;
    bool EstModeMessage() override { return (FModeLecture & ModeLectureMessage) != 0; }

    const QString &Chemin() const { return FChemin; }

protected:
    // The users whose peers are accepted.
    virtual bool UtilisateurAccepte(uid_t AUtilisateur);

private:
    QString FChemin;
    uint32_t FAccesDesire;
    uint32_t FModeLecture;
    std::atomic<bool> FVerrouille{false};
    bool FCanalOuvert = false;
};
