// Framed messages through two communication sequencers on a socket pair (each on its own
// thread, as the communication threads run them), against the same bytes written and read
// by a bare loop on a socket pair: 10,000 messages of 1 KiB, and one message of 40 MB.
#include "core/Core.h"
#include "core/communication/OutilsCommunication.h"
#include "core/communication/SequenceurCommunication.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <thread>

namespace {

// Two sequencers exchange messages over a socket pair, the sender on the benchmark's thread and
// the receiver on a second one, and the same payload then goes through a plain send and recv loop
// for comparison. TAbonneBench plays both ends: with a message it queues all the sends when the
// channel opens and asks for the close after the last, without one it only adds up the bytes
// received. The static object initialises the core library before main, and so before a benchmark
// runs.
struct TDemarrage {
    TDemarrage() { InitialiserCore(); }
};
const TDemarrage Demarrage;

// The sending end queues every message once its channel opens and closes it after the last
// write; the receiving end counts what it is handed.
class TAbonneBench : public TObjetInterfacable, public IAbonneSequenceurCommunication {
    TAV_INTERFACES(TAbonneBench, TObjetInterfacable, IAbonneSequenceurCommunication)
public:
    // The sequencer is taken as a reference to a pointer because each needs the other: the
    // subscriber must exist before the sequencer built on it. The pointer is still null at this
    // point and is read only when a callback uses it. A null AMessage marks the receiving end.
    TAbonneBench(TSequenceurCommunication *&ASequenceur, const QByteArray *AMessage,
                 int32_t ANombre)
        : TObjetInterfacable(true), FSequenceur(ASequenceur), FMessage(AMessage), FNombre(ANombre) {
    }
    void TraiterFinInitialisation() override {}
    void TraiterOuvertureCanal(THandleCanal ACanal) override {
        if (!FMessage) return;
        // Exchange ids start at 1, so the last message carries FNombre itself, which
        // TraiterEnvoiDonnees looks for.
        for (int32_t i = 1; i <= FNombre; ++i)
            FSequenceur->DemanderEnvoiDonnees(ACanal, *FMessage, i);
    }
    void TraiterFermetureCanal(THandleCanal) override {}
    void TraiterReceptionDonnees(THandleCanal, QByteArray &ADonnees) override {
        Recus += ADonnees.size();
        ADonnees.clear();
    }
    void TraiterEnvoiDonnees(THandleCanal ACanal, int32_t AIdEchange) override {
        // With 10,000 messages, the report for id 10,000 is that of the last one queued. Closing
        // here, and not right after the queueing loop, lets that message be reported as sent
        // first.
        if (AIdEchange == FNombre) FSequenceur->DemanderFermetureCanal(ACanal, {});
    }
    void TraiterDiffusionParametre(THandleCanal, const TPtr<IInterface> &) override {}
    void TraiterTrace(const QString &) override {}
    void TraiterErreur(THandleCanal, const QString &) override {}
    int64_t Recus = 0;

private:
    TSequenceurCommunication *&FSequenceur;
    const QByteArray *FMessage;
    int32_t FNombre;
};

void Sequenceurs(benchmark::State &AEtat, qsizetype ATaille, int32_t ANombre) {
    const QByteArray message(ATaille, 'm');
    for (auto _ : AEtat) {
        // Sockets, subscribers and sequencers are made anew in each round, because a run ends with
        // its channel closed; their set-up is part of the measured time.
        TPaireSockets paire;
        TSequenceurCommunication *envoi = nullptr;
        TSequenceurCommunication *reception = nullptr;
        const TPtr<TAbonneBench> emetteur = Creer<TAbonneBench>(envoi, &message, ANombre);
        const TPtr<TAbonneBench> recepteur = Creer<TAbonneBench>(reception, nullptr, 0);
        TSequenceurCommunication a(TPtr<IPointDAttacheCanauxCommunication>(
                                       Creer<TPointDAttacheEssai>(paire.Ceder(0), false).get()),
                                   TPtr<IAbonneSequenceurCommunication>(emetteur.get()), true);
        TSequenceurCommunication b(TPtr<IPointDAttacheCanauxCommunication>(
                                       Creer<TPointDAttacheEssai>(paire.Ceder(1), false).get()),
                                   TPtr<IAbonneSequenceurCommunication>(recepteur.get()), true);
        // Both pointers must be set before either sequencer runs, since the callbacks go through
        // them. Starting the thread afterwards also guarantees that it sees them.
        envoi = &a;
        reception = &b;
        const auto courir = [](TSequenceurCommunication *S) {
            S->Initialiser();
            S->Boucler();
            S->Finaliser();
        };
        std::thread t(courir, &b);
        courir(&a);
        // Joining makes the receiver's total visible to this thread, so Recus needs no atomic, and
        // it keeps sequencer b alive until its thread has ended.
        t.join();
        if (recepteur->Recus != ATaille * ANombre) AEtat.SkipWithError("octets perdus");
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * ATaille * ANombre);
}

// The same bytes, and the same writes, through blocking calls.
void Boucle(benchmark::State &AEtat, qsizetype ATaille, int32_t ANombre) {
    const QByteArray message(ATaille, 'm');
    QByteArray tampon(TailleLectureCanal, '\0');
    for (auto _ : AEtat) {
        // A stream socket keeps no message boundaries, so both sides below count bytes only.
        TPaireSockets paire(SOCK_STREAM);
        const int e = paire.Fd[0], r = paire.Fd[1];
        std::thread t([&] {
            for (int32_t i = 0; i < ANombre; ++i)
                for (qsizetype fait = 0; fait < ATaille;) {
                    // send may accept only part of the message; fait moves on by what was taken
                    // and the next call resumes there. MSG_NOSIGNAL turns a closed peer into an
                    // error instead of a SIGPIPE.
                    const ssize_t n =
                        send(e, message.constData() + fait, size_t(ATaille - fait), MSG_NOSIGNAL);
                    if (n > 0) {
                        fait += n;
                    } else {
                        pollfd p{e, POLLOUT, 0};
                        // Waits without a time limit until the socket can take more, rather than
                        // spinning on send.
                        poll(&p, 1, -1);
                    }
                }
        });
        int64_t recus = 0;
        // The reader stops on the total expected, so the sender does not have to close its end.
        // The cast makes the product 64 bits wide.
        while (recus < int64_t(ATaille) * ANombre) {
            const ssize_t n = recv(r, tampon.data(), size_t(tampon.size()), 0);
            if (n > 0) {
                recus += n;
            } else {
                pollfd p{r, POLLIN, 0};
                poll(&p, 1, -1);
            }
        }
        t.join();
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * ATaille * ANombre);
}

void BM_Sequenceurs_10000x1Kio(benchmark::State &AEtat) { Sequenceurs(AEtat, 1024, 10000); }
void BM_Boucle_10000x1Kio(benchmark::State &AEtat) { Boucle(AEtat, 1024, 10000); }
// 40 << 20 is 41,943,040 bytes, sent as a single message.
void BM_Sequenceurs_1x40Mo(benchmark::State &AEtat) { Sequenceurs(AEtat, 40 << 20, 1); }
void BM_Boucle_1x40Mo(benchmark::State &AEtat) { Boucle(AEtat, 40 << 20, 1); }
BENCHMARK(BM_Sequenceurs_10000x1Kio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Boucle_10000x1Kio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sequenceurs_1x40Mo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Boucle_1x40Mo)->Unit(benchmark::kMillisecond);

} // namespace
