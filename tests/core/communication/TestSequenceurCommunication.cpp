/*
 * Drives a communication sequencer over a real socket pair and checks what its subscriber is told,
 * in which order, and how large its reads are. TBanc holds both ends: the test writes raw bytes or
 * frames on one, and Courir runs the sequencer on the other from initialisation to its end. Stream
 * sockets carry frames made by Trame, while SOCK_SEQPACKET sockets keep message boundaries
 * themselves and need none. Sending and stopping are mostly requested from the subscriber's
 * callbacks, which run inside the loop.
 */
#include "core/communication/OutilsCommunication.h"
#include "core/communication/SequenceurCommunication.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records the size of every read it starts; a code of AInjecte replaces the first read's.
class TSequenceurEssai : public TSequenceurCommunication {
public:
    using TSequenceurCommunication::TSequenceurCommunication;
    // The size is noted before any code is injected, so a read that never reaches the socket is
    // still listed.
    uint32_t ReadFile(TParamOperationOverlapped *AParam, int ADescripteur, char *ATampon,
                      uint32_t ATaille, bool AMessage) override {
        Lectures.append(ATaille);
        // The exchange puts -1 back, so the code is used once and later reads go to the real
        // function.
        if (Injecte >= 0) return uint32_t(std::exchange(Injecte, -1));
        return TSequenceurCommunication::ReadFile(AParam, ADescripteur, ATampon, ATaille, AMessage);
    }
    QList<uint32_t> Lectures;
    // Wider than a code, so that -1, meaning no injection, cannot be mistaken for one.
    int64_t Injecte = -1;
};

QByteArray Trame(const QByteArray &ACharge) {
    QByteArray t = ACharge;
    TSequenceurCommunication::Encapsuler(t);
    return t;
}

// A sequencer on one end of a socket pair; the test writes AEcrit on the other end, closes
// it when told, and runs the loop to its end.
struct TBanc {
    // Members are destroyed in reverse order: the sequencer goes first, while its subscriber, its
    // attachment point and the socket pair still exist. Keep Sequenceur last.
    TPaireSockets Paire;
    TPtr<TPointDAttacheEssai> Point;
    TPtr<TAbonneEssai> Abonne = Creer<TAbonneEssai>();
    std::unique_ptr<TSequenceurEssai> Sequenceur;

    explicit TBanc(int AGenre = SOCK_STREAM, uint32_t ALimite = TailleMaximaleMessageParDefaut)
        : Paire(AGenre) {
        // End 0 is handed over to the attachment point; end 1 stays with the test. The second
        // argument selects message mode, which has to match the socket type.
        Point = Creer<TPointDAttacheEssai>(Paire.Ceder(0), AGenre == SOCK_SEQPACKET);
        Sequenceur = std::make_unique<TSequenceurEssai>(
            TPtr<IPointDAttacheCanauxCommunication>(Point.get()),
            TPtr<IAbonneSequenceurCommunication>(Abonne.get()), true, ALimite);
    }
    void Ecrire(const QByteArray &AOctets) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error that the test reports, instead
        // of a signal that kills the process.
        ASSERT_EQ(send(Paire.Fd[1], AOctets.constData(), size_t(AOctets.size()), MSG_NOSIGNAL),
                  AOctets.size());
    }
    void Courir(bool AFermerLePair = true) {
        // Closes the writing half only: the sequencer reads what is left and then the end of the
        // stream, while the test can still receive what it sends. A test that passes false has to
        // end the loop some other way, or it would wait for ever.
        if (AFermerLePair) shutdown(Paire.Fd[1], SHUT_WR);
        Sequenceur->Initialiser();
        Sequenceur->Boucler();
        Sequenceur->Finaliser();
    }
};

const QString EnteteIncorrecte = QStringLiteral("erreur Entête de message incorrect.");

} // namespace

TEST(SequenceurCommunication, UneTramePetiteEstRemiseUneFoisPuisOnRelit16384) {
    TBanc b;
    b.Ecrire(Trame(QByteArray(100, 'a')));
    b.Courir();
    EXPECT_EQ(b.Abonne->Journal, QStringList({"fin init", "ouvert", "reçu 100", "fermé"}));
    EXPECT_EQ(b.Abonne->Messages.value(0), QByteArray(100, 'a'));
    EXPECT_EQ(b.Sequenceur->Lectures.mid(0, 2), QList<uint32_t>({16384, 16384}));
}

TEST(SequenceurCommunication, UneGrandeTrameDemandeSaPartManquanteArrondie) {
    TBanc b;
    QByteArray charge(40000, '\0');
    // Neighbouring bytes differ, so a piece stored at a slightly wrong offset is noticed; a
    // constant fill would hide it. With its 16-byte header the frame is 40016 bytes long, and the
    // first read takes 16384 of them.
    for (int i = 0; i < charge.size(); ++i) charge[i] = char(i * 7);
    b.Ecrire(Trame(charge));
    b.Courir();
    EXPECT_EQ(b.Abonne->Messages, QList<QByteArray>({charge}));
    // 23632 bytes missing after the first read, rounded up to 32768.
    EXPECT_EQ(b.Sequenceur->Lectures.mid(0, 3), QList<uint32_t>({16384, 32768, 16384}));
}

TEST(SequenceurCommunication, DeuxTramesDansUneLectureSontRemisesDansLOrdre) {
    TBanc b;
    b.Ecrire(Trame("premier") + Trame("second"));
    b.Courir();
    EXPECT_EQ(b.Abonne->Messages, QList<QByteArray>({"premier", "second"}));
    // One read brings both frames and the second meets the end of the stream; nothing is read
    // between the two deliveries.
    EXPECT_EQ(b.Sequenceur->Lectures.size(), 2);
}

TEST(SequenceurCommunication, UneTrameVideNestCoupeeQueSiUnOctetLaSuit) {
    for (const bool suivie : {false, true}) {
        TBanc b;
        b.Ecrire(suivie ? Trame({}) + Trame("x") : Trame({}));
        b.Courir();
        // An empty frame at the very end of the stream is not delivered. Followed by another
        // frame, it arrives as an empty message before "x".
        EXPECT_EQ(b.Abonne->Messages, suivie ? QList<QByteArray>({{}, "x"}) : QList<QByteArray>());
    }
}

TEST(SequenceurCommunication, UneEnteteIncorrecteFermeLeCanal) {
    QByteArray marqueur = Trame("abc");
    marqueur[3] = 'X';
    QByteArray longueur = Trame("abc");
    // The bytes sent after the frame would be enough for a payload one byte longer, so the refusal
    // comes from the header and not from missing data.
    longueur[8] = char(longueur[8] + 1);
    // Announcing more than the channel's limit of 1000 bytes, nothing allocated for it.
    QByteArray tropLong = Trame(QByteArray(1001, 'z')).left(16);
    for (const QByteArray &trame : {marqueur, longueur, tropLong}) {
        TBanc b(SOCK_STREAM, 1000);
        b.Ecrire(trame + "suite du flux");
        // The peer stays open, so the closing has to be the sequencer's own doing.
        b.Courir(false);
        EXPECT_EQ(b.Abonne->Journal,
                  QStringList({"fin init", "ouvert", EnteteIncorrecte, "fermé"}));
        EXPECT_TRUE(b.Abonne->Messages.isEmpty());
    }
}

TEST(SequenceurCommunication, UnMessageLongEnModeMessageArriveEntierUneFois) {
    TBanc b(SOCK_SEQPACKET);
    const QByteArray message(40000, 'm');
    b.Ecrire(message);
    // A second, short message shows that the long one, read in several pieces, is not joined to
    // what follows.
    b.Ecrire("court");
    b.Courir();
    EXPECT_EQ(b.Abonne->Messages, QList<QByteArray>({message, "court"}));
}

TEST(SequenceurCommunication, LaFinDUnMessageLongNAttendPasUneEcriture) {
    // The rest of a message being handed out is no longer on the socket: its reads do not
    // wait for the socket, even behind a write that waits for room. Nothing else comes.
    TBanc b(SOCK_SEQPACKET);
    const QByteArray message(40000, 'm');
    b.Ecrire(message);
    const int fd = b.Point->Descripteur();
    // Fills the sequencer's own sending side until the socket takes no more; the peer never reads,
    // so no room comes back. The loop relies on the descriptor being non-blocking.
    while (send(fd, "plein", 5, MSG_NOSIGNAL) == 5) {}
    b.Abonne->SurOuverture = [&](THandleCanal c) {
        b.Sequenceur->DemanderEnvoiDonnees(c, "attend", 0);
    };
    // The forced stop is the only way out of the loop here. If the message were held up behind the
    // waiting write, this callback would not run and the test would hang.
    b.Abonne->SurReception = [&](THandleCanal) { b.Sequenceur->DemanderArret(true); };
    b.Courir(false);
    EXPECT_EQ(b.Abonne->Messages, QList<QByteArray>({message}));
}

TEST(SequenceurCommunication, UnMessageTropLongEnModeMessageFermeLeCanal) {
    TBanc b(SOCK_SEQPACKET, 1000);
    // One byte over the limit. The error is the one given for a bad frame header, although message
    // mode has no such header.
    b.Ecrire(QByteArray(1001, 'm'));
    b.Courir(false);
    EXPECT_EQ(b.Abonne->Journal, QStringList({"fin init", "ouvert", EnteteIncorrecte, "fermé"}));
}

TEST(SequenceurCommunication, LeDepartDuPairFermeSansErreurUneAutreErreurEstSignalee) {
    // -1 injects nothing and lets the peer really leave; the other codes are returned by the first
    // read. Only 5 is expected to be reported as an error before the channel closes.
    const struct {
        int64_t code;
        bool erreur;
    } cas[] = {{-1, false}, {109, false}, {233, false}, {5, true}};
    for (const auto &c : cas) {
        TBanc b;
        b.Sequenceur->Injecte = c.code;
        b.Courir(c.code < 0);
        QStringList attendu{"fin init", "ouvert", "fermé"};
        if (c.erreur)
            attendu.insert(2, QStringLiteral("erreur Erreur de lecture (ReadFile, 0x00000005) : ") +
                                  QStringLiteral("Permission non accordée"));
        EXPECT_EQ(b.Abonne->Journal, attendu) << c.code;
    }
}

TEST(SequenceurCommunication, DemanderFermetureCanalDonneLaRaisonPuisLaFermeture) {
    TBanc b;
    b.Abonne->SurOuverture = [&](THandleCanal c) {
        // The reason given here reaches the subscriber as an error, ahead of the closing.
        b.Sequenceur->DemanderFermetureCanal(c, QStringLiteral("assez"));
    };
    b.Courir(false);
    EXPECT_EQ(b.Abonne->Journal, QStringList({"fin init", "ouvert", "erreur assez", "fermé"}));
}

TEST(SequenceurCommunication, LArretPoliAttendLesEcrituresEtLArretForceFermeTout) {
    TBanc b;
    bool ouvertApresArretPoli = false;
    b.Abonne->SurOuverture = [&](THandleCanal c) {
        // More than the socket takes while the peer does not read: the write waits.
        b.Sequenceur->DemanderEnvoiDonnees(c, QByteArray(8 << 20, 'w'), 7);
        b.Sequenceur->DemanderArret(false);
        // Looked up between the two requests: after the polite stop the channel is still there,
        // because its write is not finished. The forced stop then ends the loop without "envoyé
        // 7", as that write never completes.
        ouvertApresArretPoli = b.Sequenceur->Canaux().contains(c);
        b.Sequenceur->DemanderArret(true);
    };
    b.Courir(false);
    EXPECT_TRUE(ouvertApresArretPoli);
    EXPECT_EQ(b.Abonne->Journal, QStringList({"fin init", "ouvert", "fermé"}));
}

TEST(SequenceurCommunication, UneEcritureTermineeDonneSonIdentifiant) {
    TBanc b;
    b.Abonne->SurOuverture = [&](THandleCanal c) {
        // Identifier 0 asks for no notice: the bytes leave, but only "envoyé 3" is recorded.
        b.Sequenceur->DemanderEnvoiDonnees(c, "sans identifiant", 0);
        b.Sequenceur->DemanderEnvoiDonnees(c, "bonjour", 3);
    };
    b.Courir();
    EXPECT_EQ(b.Abonne->Journal, QStringList({"fin init", "ouvert", "envoyé 3", "fermé"}));
    QByteArray recu(64, '\0');
    // Both frames are already waiting and fit in the buffer: 16 + 16 bytes for the first and 16 +
    // 7 for the second, 55 in all. They must come in the order of the requests.
    const ssize_t n = recv(b.Paire.Fd[1], recu.data(), 64, 0);
    EXPECT_EQ(recu.left(n), Trame("sans identifiant") + Trame("bonjour"));
}

TEST(SequenceurCommunication, EnvoyerSurUnCanalFermeEstSignaleEtNEnvoieRien) {
    TBanc b;
    // No channel has been opened, so this handle matches none. The subscriber is told at once,
    // before any loop runs, and no operation may be left behind.
    b.Sequenceur->DemanderEnvoiDonnees(12345, "x", 1);
    EXPECT_EQ(b.Abonne->Journal,
              QStringList({"erreur Impossible d'accéder à un canal de communication fermé."}));
    EXPECT_EQ(b.Sequenceur->NombreParamOperations(), 0);
}

TEST(SequenceurCommunication, UnPointDAttacheVerrouilleRefuseUnSecondSequenceur) {
    TBanc b;
    // A try block and not EXPECT_THROW, because the text of the exception is checked too.
    try {
        TSequenceurCommunication second(TPtr<IPointDAttacheCanauxCommunication>(b.Point.get()),
                                        TPtr<IAbonneSequenceurCommunication>(b.Abonne.get()), true);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Impossible d'accéder aux mêmes canaux de communication depuis "
                               "plusieurs threads.");
    }
    // The first keeps its lock, and gives it back at its end.
    EXPECT_TRUE(b.Point->EstVerrouille());
    b.Sequenceur.reset();
    EXPECT_FALSE(b.Point->EstVerrouille());
}

TEST(SequenceurCommunication, UnCanalRefuseOuUneInitialisationEchoueeNeDitRien) {
    TBanc refuse;
    refuse.Point->Valider = false;
    refuse.Courir();
    EXPECT_EQ(refuse.Abonne->Journal, QStringList({"fin init"}));
    // The refused channel is silent for the subscriber, but it still has to be given back to the
    // attachment point, exactly once.
    EXPECT_EQ(refuse.Point->Fermes.size(), 1);

    TBanc echoue;
    // Initialisation fails before any channel is asked for, so the error takes the place of "fin
    // init" and the loop has nothing to do.
    echoue.Point->CodeInitialiser = 5;
    echoue.Courir();
    EXPECT_EQ(
        echoue.Abonne->Journal,
        QStringList({"erreur Communication impossible (0x00000005) : Permission non accordée"}));
}
