/*
 * Test doubles that let a communication sequencer run over local sockets: a connected pair, an
 * attach point that hands out one descriptor as its channel, and a subscriber that writes its
 * callbacks into a journal. A descriptor has one owner at a time. It can leave the pair through
 * Ceder, belongs to the attach point until OuvrirCanal hands it out, and is closed by FermerCanal
 * when the channel comes back.
 */
#pragma once

#include "core/communication/SequenceurCommunication.h"
#include "core/objets/ObjetInterfacable.h"

#include <QStringList>

#include <sys/socket.h>
#include <unistd.h>

// Two connected local sockets, non-blocking.
struct TPaireSockets {
    int Fd[2] = {-1, -1};
    explicit TPaireSockets(int AGenre = SOCK_STREAM) {
        // After a failure Fd[0] is -1, which a test can check before it uses the pair.
        if (socketpair(AF_UNIX, AGenre | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Fd) != 0) Fd[0] = -1;
    }
    ~TPaireSockets() {
        // An end given away is -1 here and is skipped; closing it again could hit another
        // descriptor that has since taken the same number.
        for (int f : Fd)
            if (f >= 0) close(f);
    }
    // The end given away: its new owner closes it.
    int Ceder(int AIndice) { return std::exchange(Fd[AIndice], -1); }
};

// An attach point that hands out one given descriptor as its only channel.
class TPointDAttacheEssai : public TObjetInterfacable, public IPointDAttacheCanauxCommunication {
    TAV_INTERFACES(TPointDAttacheEssai, TObjetInterfacable, IPointDAttacheCanauxCommunication)
public:
    // Takes ownership of ADescripteur; a negative one makes a point that has no channel to give.
    TPointDAttacheEssai(int ADescripteur, bool AModeMessage)
        : TObjetInterfacable(true), FDescripteur(ADescripteur), FModeMessage(AModeMessage) {}
    ~TPointDAttacheEssai() override {
        // Still set only if OuvrirCanal never handed it out.
        if (FDescripteur >= 0) close(FDescripteur);
    }
    bool EstVerrouille() override { return FVerrouille; }
    void SetVerrouille(bool AVerrouille) override { FVerrouille = AVerrouille; }
    bool EchangerVerrouille(bool AVerrouille) override {
        return std::exchange(FVerrouille, AVerrouille);
    }
    uint32_t Initialiser(TSequenceurOperationsOverlapped *) override { return CodeInitialiser; }
    uint32_t Finaliser() override { return 0; }
    uint32_t OuvrirCanal(TSequenceurOperationsOverlapped *, TParamOperationOverlapped *,
                         QByteArray &, THandleCanal &ACanal) override {
        // The exchange allows one opening: a second call gives CanalAucun, still with return code
        // 0, so the caller must look at the channel and not at the code.
        ACanal = FDescripteur >= 0 ? THandleCanal(std::exchange(FDescripteur, -1)) : CanalAucun;
        return 0;
    }
    bool ValiderCanal(THandleCanal, const QByteArray &) override { return Valider; }
    uint32_t FermerCanal(THandleCanal ACanal) override {
        // The number is noted so that a test can tell which channels were given back, and how
        // often.
        Fermes.append(ACanal);
        close(int(ACanal));
        return 0;
    }
    bool EstModeMessage() override { return FModeMessage; }

    // The channel it will hand out.
    int Descripteur() const { return FDescripteur; }

    uint32_t CodeInitialiser = 0;
    bool Valider = true;
    QList<THandleCanal> Fermes;

private:
    int FDescripteur;
    bool FModeMessage;
    bool FVerrouille = false;
};

// Writes down what a sequencer tells, one line each; the messages whole.
class TAbonneEssai : public TObjetInterfacable, public IAbonneSequenceurCommunication {
    TAV_INTERFACES(TAbonneEssai, TObjetInterfacable, IAbonneSequenceurCommunication)
public:
    TAbonneEssai() : TObjetInterfacable(true) {}
    void TraiterFinInitialisation() override { Journal.append(QStringLiteral("fin init")); }
    void TraiterOuvertureCanal(THandleCanal ACanal) override {
        Journal.append(QStringLiteral("ouvert"));
        if (SurOuverture) SurOuverture(ACanal);
    }
    void TraiterFermetureCanal(THandleCanal) override { Journal.append(QStringLiteral("fermé")); }
    void TraiterReceptionDonnees(THandleCanal ACanal, QByteArray &ADonnees) override {
        // Takes the bytes and leaves the caller's buffer empty, so the size below has to be read
        // from the stored copy: five bytes give "reçu 5".
        Messages.append(std::exchange(ADonnees, {}));
        Journal.append(QStringLiteral("reçu %1").arg(Messages.last().size()));
        // Runs after the journal line, so whatever the hook sets off is written below the
        // reception that caused it.
        if (SurReception) SurReception(ACanal);
    }
    void TraiterEnvoiDonnees(THandleCanal, int32_t AIdEchange) override {
        Journal.append(QStringLiteral("envoyé %1").arg(AIdEchange));
    }
    void TraiterDiffusionParametre(THandleCanal, const TPtr<IInterface> &) override {
        Journal.append(QStringLiteral("paramètre"));
    }
    void TraiterTrace(const QString &ATrace) override { Journal.append(ATrace); }
    void TraiterErreur(THandleCanal, const QString &AErreur) override {
        Journal.append(QStringLiteral("erreur ") + AErreur);
    }

    QStringList Journal;
    QList<QByteArray> Messages;
    std::function<void(THandleCanal)> SurOuverture;
    std::function<void(THandleCanal)> SurReception;
};
