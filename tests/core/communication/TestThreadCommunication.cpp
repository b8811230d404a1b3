/*
 * Runs a communication thread over a socket pair and checks the notifications it hands back. The
 * bench gives end 0 of the pair to the thread, starts it and waits for the channel to open, while
 * the test plays the peer on end 1. Requests go in through the Demander methods, and their effects
 * are seen only by waiting for a notification genre. Notifications pile up in one list that is not
 * emptied between waits, so a wait for a genre already taken ends at once.
 */
#include "core/communication/OutilsCommunication.h"
#include "core/communication/ThreadCommunication.h"

#include "core/systeme/AttenteBloquante.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class TCondition : public TObjetInterfacable, public IConditionFinDAttente {
    TAV_INTERFACES(TCondition, TObjetInterfacable, IConditionFinDAttente)
public:
    explicit TCondition(std::function<bool()> AP) : TObjetInterfacable(true), P(std::move(AP)) {}
    bool FinAttente(bool) override { return P(); }
    std::function<bool()> P;
};

// The notifications as "genre canal texte", taken until one of genre AJusqua arrives.
struct TBancThread {
    // Members are destroyed in reverse order, so the thread goes before the wait object and the
    // socket pair it was given.
    TPaireSockets Paire;
    TPtr<IAttente> Attente{Creer<TAttenteBloquante>().get()};
    std::unique_ptr<TThreadCommunication> Thread;
    TNotificationsCommunication Recues;
    THandleCanal Canal = CanalAucun;

    TBancThread() {
        Thread = std::make_unique<TThreadCommunication>(
            TPtr<IPointDAttacheCanauxCommunication>(
                Creer<TPointDAttacheEssai>(Paire.Ceder(0), false).get()),
            true, Attente);
        Thread->Demarrer();
        Jusqua(TNotificationCommunication::ncOuvertureCanal);
        // The opening is what ended the wait and nothing has been requested yet, so the last
        // notification carries the channel that the later requests need.
        Canal = Recues.last().Canal;
    }
    void Jusqua(TNotificationCommunication::TGenre AGenre) {
        Attente->Attendre(TPtr<IConditionFinDAttente>(Creer<TCondition>([&] {
                                                          // Each evaluation takes the pending notifications,
                                                          // then rescans the whole list: a batch holding
                                                          // several genres is kept for later calls to
                                                          // Premiere.
                                                          Recues += Thread->ExtraireNotifications();
                                                          for (const auto &n : Recues)
                                                              if (n.Genre == AGenre) return true;
                                                          return false;
                                                      }).get()),
                          1000);
    }
    // Gives the oldest notification of the genre, or null; the tests also use null to prove that a
    // genre did not arrive.
    const TNotificationCommunication *Premiere(TNotificationCommunication::TGenre AGenre) const {
        for (const auto &n : Recues)
            if (n.Genre == AGenre) return &n;
        return nullptr;
    }
};

} // namespace

TEST(ThreadCommunication, LesDemandesDesAutresThreadsPassentParLaFileDeCommandes) {
    TBancThread b;
    // Sent: the peer reads the frame; a write with an identifier comes back.
    b.Thread->DemanderEnvoiDonnees(b.Canal, "bonjour", 5);
    b.Jusqua(TNotificationCommunication::ncEnvoiDonnees);
    EXPECT_EQ(b.Premiere(TNotificationCommunication::ncEnvoiDonnees)->IdEchange, 5);
    QByteArray recu(64, '\0');
    const ssize_t n = recv(b.Paire.Fd[1], recu.data(), 64, 0);
    QByteArray attendu("bonjour");
    // Turns the text into its frame in place, so the same buffer is both the expected output and,
    // below, the data sent by the peer.
    TSequenceurCommunication::Encapsuler(attendu);
    EXPECT_EQ(recu.left(n), attendu);

    // Received: the bytes move into the notification.
    ASSERT_EQ(send(b.Paire.Fd[1], attendu.constData(), size_t(attendu.size()), 0), attendu.size());
    b.Jusqua(TNotificationCommunication::ncReceptionDonnees);
    EXPECT_EQ(b.Premiere(TNotificationCommunication::ncReceptionDonnees)->Donnees, "bonjour");

    // Relayed: the parameter reaches the service side through the thread.
    // Handed over whole: this thread keeps no count of it until it comes back.
    TPtr<IInterface> parametre(Creer<TAttenteBloquante>()->CommeInterface());
    // Kept only to compare identities, since the reference itself is moved away on the next line.
    const IInterface *brut = parametre.get();
    b.Thread->DemanderDiffusionParametre(b.Canal, std::move(parametre));
    b.Jusqua(TNotificationCommunication::ncDiffusionParametre);
    EXPECT_EQ(b.Premiere(TNotificationCommunication::ncDiffusionParametre)->Parametre.get(), brut);

    // Closed: the reason, then the close; with no channel left the thread ends.
    b.Thread->DemanderFermetureCanal(b.Canal, QStringLiteral("fin"));
    b.Jusqua(TNotificationCommunication::ncFinThread);
    EXPECT_EQ(b.Premiere(TNotificationCommunication::ncErreur)->Texte, QStringLiteral("fin"));
    EXPECT_TRUE(b.Premiere(TNotificationCommunication::ncFermetureCanal));
    EXPECT_TRUE(b.Thread->EstTermine());
}

TEST(ThreadCommunication, UnArretForceFermeToutEtTermineLeThread) {
    TBancThread b;
    b.Thread->DemanderArret(true);
    b.Jusqua(TNotificationCommunication::ncFinThread);
    EXPECT_TRUE(b.Premiere(TNotificationCommunication::ncFermetureCanal));
    // Unlike a close with a reason, which yields an ncErreur carrying the text, a forced stop
    // reports the close alone.
    EXPECT_FALSE(b.Premiere(TNotificationCommunication::ncErreur));
}
