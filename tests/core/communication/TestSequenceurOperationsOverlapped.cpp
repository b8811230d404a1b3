/*
 * Exercises the loop that completes asynchronous operations on non-blocking sockets. Each
 * operation follows the same path: it is added to the sequencer, started, its start code is stored
 * in FCodeDebut, and Boucler later calls Terminer and deletes it. The operations write to a shared
 * journal when they are completed and when they are freed, so comparing that journal checks
 * results, order and ownership at once. The loop ends by itself when no operation is left.
 */
#include "core/communication/SequenceurOperationsOverlapped.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the operations saw, in order.
QStringList Journal;

class TOperationEssai : public TParamOperationOverlapped {
public:
    // ASuite runs inside Terminer, after the result is recorded, which lets a test write, start
    // another read or throw from within the loop.
    explicit TOperationEssai(const char *ANom, std::function<void()> ASuite = {})
        : FNom(ANom), FSuite(std::move(ASuite)) {}
    // Recording the destruction proves that the sequencer frees the operation, once and after its
    // completion. The tests allocate with new and never delete.
    ~TOperationEssai() override { Journal.append(QStringLiteral("libérée %1").arg(FNom)); }
    void Terminer(uint32_t ACode, uint32_t ANbOctets) override {
        Journal.append(QStringLiteral("%1 %2 %3").arg(FNom).arg(ACode).arg(ANbOctets));
        if (FSuite) FSuite();
    }
    // The buffer belongs to the operation, so it stays valid for as long as a read may still fill
    // it.
    char Tampon[64] = {};

private:
    QString FNom;
    std::function<void()> FSuite;
};

class TSequenceurEssai : public TSequenceurOperationsOverlapped {
protected:
    void TraiterOverlappedInconnu(TOverlapped *, uint32_t ACode, uint32_t) override {
        Journal.append(QStringLiteral("inconnu %1").arg(ACode));
    }
};

struct TPaire {
    int Fd[2] = {-1, -1};
    explicit TPaire(int AType = SOCK_STREAM) {
        // Non-blocking ends make a read without data return at once, which is how an operation
        // becomes pending.
        EXPECT_EQ(socketpair(AF_UNIX, AType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Fd), 0);
    }
    ~TPaire() {
        for (int f : Fd)
            if (f >= 0) close(f);
    }
};

struct SequenceurOperationsOverlapped : ::testing::Test {
    // The journal is global, and operations freed at the end of one test would otherwise show up
    // in the next.
    void SetUp() override { Journal.clear(); }
};

} // namespace

TEST_F(SequenceurOperationsOverlapped, SansOperationBouclerRevientAussitot) {
    TSequenceurEssai s;
    s.Boucler();
    EXPECT_TRUE(Journal.isEmpty());
}

TEST_F(SequenceurOperationsOverlapped, UnDebutEchoueSeTermineAvecSonPropreCode) {
    TSequenceurEssai s;
    auto *o = new TOperationEssai("a");
    s.AjouterParamOperation(o);
    // The code is stored after the operation is added. Being neither success nor pending, it is
    // handed to Terminer as it is, with zero bytes.
    o->FCodeDebut = 5;
    s.Boucler();
    EXPECT_EQ(Journal, QStringList({"a 5 0", "libérée a"}));
}

TEST_F(SequenceurOperationsOverlapped, LectureTermineeAussitotUneSeuleFoisAvecSonCompte) {
    TSequenceurEssai s;
    TPaire p;
    ASSERT_EQ(write(p.Fd[1], "abcdef", 6), 6);
    auto *o = new TOperationEssai("lu");
    s.AjouterParamOperation(o);
    o->FCodeDebut = s.ReadFile(o, p.Fd[0], o->Tampon, sizeof o->Tampon, false);
    // Even a read that succeeds at once is completed by the loop and not by ReadFile, so the
    // journal stays empty until Boucler runs.
    EXPECT_EQ(o->FCodeDebut, CodeSucces);
    s.Boucler();
    EXPECT_EQ(Journal, QStringList({"lu 0 6", "libérée lu"}));
}

TEST_F(SequenceurOperationsOverlapped, LectureEnAttenteTermineeParLaDisponibiliteOuAnnulee) {
    // By readiness, written from another thread; by CancelIo, with 995.
    for (const bool annuler : {false, true}) {
        Journal.clear();
        TSequenceurEssai s;
        TPaire p;
        auto *o = new TOperationEssai("lu");
        s.AjouterParamOperation(o);
        o->FCodeDebut = s.ReadFile(o, p.Fd[0], o->Tampon, sizeof o->Tampon, false);
        EXPECT_EQ(o->FCodeDebut, CodeEnCours);
        std::thread ecrivain;
        if (annuler)
            EXPECT_EQ(s.CancelIo(p.Fd[0]), CodeSucces);
        else
            ecrivain = std::thread([&] { EXPECT_EQ(write(p.Fd[1], "xyz", 3), 3); });
        s.Boucler();
        // A thread still joinable when destroyed ends the program, and the writer also has to
        // finish before the socket pair closes.
        if (ecrivain.joinable()) ecrivain.join();
        EXPECT_EQ(Journal, QStringList({annuler ? "lu 995 0" : "lu 0 3", "libérée lu"}));
    }
}

TEST_F(SequenceurOperationsOverlapped, OperationAnnuleeLibereeSansSonTraitement) {
    TSequenceurEssai s;
    auto *o = new TOperationEssai("a");
    s.AjouterParamOperation(o);
    o->FCodeDebut = CodeEnCours;
    // The mark takes effect when the completion is handled: Terminer is skipped, yet the operation
    // is still freed.
    o->FOperationAnnulee = true;
    s.SignalerParamOperation(o);
    s.Boucler();
    EXPECT_EQ(Journal, QStringList({"libérée a"}));
}

TEST_F(SequenceurOperationsOverlapped, LesCommandesGardentLeurObjetEtNeRetiennentPasLaBoucle) {
    TSequenceurEssai s;
    TPaire p;
    // The command's handler ends the pending read; the command object stays.
    s.FParamCommandes =
        new TOperationEssai("commandes", [&] { EXPECT_EQ(write(p.Fd[1], "z", 1), 1); });
    auto *o = new TOperationEssai("lu");
    s.AjouterParamOperation(o);
    o->FCodeDebut = s.ReadFile(o, p.Fd[0], o->Tampon, sizeof o->Tampon, false);
    // Signalled from another thread and joined before the loop starts, so the wake-up is already
    // waiting and is handled ahead of the read it will satisfy.
    std::thread([&] { s.SignalerCommandes(); }).join();
    s.Boucler();
    EXPECT_EQ(Journal, QStringList({"commandes 0 0", "lu 0 1", "libérée lu"}));
    EXPECT_EQ(s.NombreParamOperations(), 0);
    // Alone, a wake-up keeps nothing running.
    s.SignalerCommandes();
    s.Boucler();
    // With no operation pending, Boucler returns without handling the wake-up: the journal keeps
    // its three entries.
    EXPECT_EQ(Journal.size(), 3);
    s.DetruireParamCommandes();
    EXPECT_EQ(Journal.last(), "libérée commandes");
    EXPECT_EQ(s.FParamCommandes, nullptr);
}

TEST_F(SequenceurOperationsOverlapped, UneAdresseInconnueNArretePasLaBoucle) {
    TSequenceurEssai s;
    TOverlapped etranger;
    auto *o = new TOperationEssai("a");
    s.AjouterParamOperation(o);
    o->FCodeDebut = CodeEnCours;
    // This address belongs to no operation added to the sequencer. It has to go to
    // TraiterOverlappedInconnu, and the loop must carry on to the real operation signalled after
    // it.
    s.SignalerPtrOverlapped(&etranger);
    s.SignalerParamOperation(o);
    s.Boucler();
    EXPECT_EQ(Journal, QStringList({"inconnu 0", "a 0 0", "libérée a"}));
}

TEST_F(SequenceurOperationsOverlapped, UnTraitementQuiLeveLibereQuandMemeSonOperation) {
    TSequenceurEssai s;
    auto *o = new TOperationEssai("a", [] { throw std::runtime_error("x"); });
    s.AjouterParamOperation(o);
    o->FCodeDebut = 87;
    // The exception crosses Boucler, but the operation has to be freed and taken off the count on
    // the way, as the next two checks show.
    EXPECT_THROW(s.Boucler(), std::runtime_error);
    EXPECT_EQ(Journal, QStringList({"a 87 0", "libérée a"}));
    EXPECT_EQ(s.NombreParamOperations(), 0);
}

TEST_F(SequenceurOperationsOverlapped, LesMessagesLongsSortentEnMorceauxEtLesTropLongsSontRefuses) {
    TSequenceurEssai s;
    s.SetTailleMaximaleMessage(1000);
    TPaire p(SOCK_SEQPACKET);
    const QByteArray long_(150, 'm');
    ASSERT_EQ(send(p.Fd[1], long_.constData(), 150, 0), 150);
    // One byte over the limit. It must be dropped whole, with code 13 and no bytes, leaving the
    // next message intact.
    ASSERT_EQ(send(p.Fd[1], QByteArray(1001, 't').constData(), 1001, 0), 1001);
    ASSERT_EQ(send(p.Fd[1], "ok", 2, 0), 2);
    // Declared before lire because the two refer to each other: each completed read calls
    // relancer, which starts the next one.
    std::function<void()> relancer;
    const auto lire = [&] {
        auto *o = new TOperationEssai("lu", [&] { relancer(); });
        s.AjouterParamOperation(o);
        o->FCodeDebut = s.ReadFile(o, p.Fd[0], o->Tampon, sizeof o->Tampon, true);
    };
    int lectures = 0;
    relancer = [&] {
        // The first read is started by hand and four more from here, five in all; the fifth
        // completion starts nothing and lets the loop end.
        if (++lectures < 5) lire();
    };
    lire();
    s.Boucler();
    // 64 + 64 + 22, then the refused one, then the small one.
    EXPECT_EQ(Journal.filter(QStringLiteral("lu ")),
              QStringList({"lu 234 64", "lu 234 64", "lu 0 22", "lu 13 0", "lu 0 2"}));
}
