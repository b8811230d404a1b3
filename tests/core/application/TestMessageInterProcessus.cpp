#include "core/application/MessageInterProcessus.h"

#include "core/application/ApplicationFermetureApplicationSoeurs.h"
#include "core/application/ConditionAttenteFinProcessus.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/ProcessusExterne.h"

#include "core/systeme/EnvironnementTemporaire.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A runtime folder of the test's own, and the helper program copied into it, so that its
// path is this test's only and no other test's process can match it.
class TMessagesEssai {
public:
    TMessagesEssai() {
        FVariables.Definir("XDG_RUNTIME_DIR", FDossier.path());
        Aide = FDossier.filePath(QStringLiteral("Aide-Arret"));
        QFile::copy(QStringLiteral(TAV_AIDE_ARRET), Aide);
        QFile::setPermissions(Aide, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The helper started, listening once its socket is there.
    TPtr<IHandle> LancerAide() {
        const TPtr<IHandle> processus = CreerObjHandle(INVALID_HANDLE_VALUE);
        EXPECT_TRUE(ExecuterProcessusExterneComplet(Aide, QString(), FDossier.path(), QString(),
                                                    false, 1, true, nullptr, processus));
        const QDir messages(FDossier.filePath(QStringLiteral("Orlek/Messages")));
        for (int i = 0;
             i < 1000 && messages.entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty(); ++i)
            QThread::msleep(10);
        return processus;
    }
    // Its exit code once it ended within ADelai ms, else -1.
    static int FinAide(const TPtr<IHandle> &AProcessus, int ADelai) {
        uint32_t code = 0;
        for (int i = 0; i < ADelai / 10; ++i) {
            if (LireFinProcessus(AProcessus, code)) return int(code);
            QThread::msleep(10);
        }
        return -1;
    }
    QString Chemin(const QString &ANom) const { return FDossier.filePath(ANom); }

    QString Aide;

private:
    QTemporaryDir FDossier;
    TVariablesTemporaires FVariables;
};

// A peer of this process's own listener, its message ready to send in pieces.
class TPairEssai {
public:
    TPairEssai(uint32_t AMessage, uint32_t ASession) {
        qToLittleEndian<uint32_t>(AMessage, FOctets);
        qToLittleEndian<uint32_t>(ASession, FOctets + 4);
        const QByteArray chemin = QFile::encodeName(
            QDir(DossierMessagesInterProcessus()).filePath(QString::number(::getpid())));
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
        FFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::connect(FFd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
    }
    ~TPairEssai() { ::close(FFd); }
    void Envoyer(size_t ADebut, size_t AFin) {
        EXPECT_EQ(::send(FFd, FOctets + ADebut, AFin - ADebut, MSG_NOSIGNAL),
                  ssize_t(AFin - ADebut));
    }
    // The listener has closed its end.
    bool Ferme() const {
        pollfd etat{FFd, POLLIN, 0};
        return ::poll(&etat, 1, 0) == 1;
    }

private:
    int FFd = -1;
    char FOctets[8];
};

// Runs the loop until ACondition holds, 5 seconds at most.
template <class C> bool TournerJusqua(C ACondition) {
    const QDeadlineTimer fin(5000);
    while (!ACondition() && !fin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ACondition();
}

} // namespace

// The listener reads each peer as its bytes come: a peer that sends its message in pieces
// holds neither the loop nor the others, and is heard once whole; a silent one is dropped.
TEST(MessageInterProcessus, UnPairLentNeRetientPasLaBoucle) {
    TMessagesEssai essai;
    int argc = 1;
    char nom[] = "essai";
    char *argv[] = {nom, nullptr};
    QCoreApplication application(argc, argv);
    const uint32_t message = MessageInterProcessus(QStringLiteral("/essai"), OIP_ArretDemande);
    QList<uint32_t> sessions;
    RecevoirMessageInterProcessus(message,
                                  [&](uint32_t, uint32_t ASession) { sessions << ASession; });
    {
        TPairEssai lent(message, 7), rapide(message, 8);
        lent.Envoyer(0, 1);
        rapide.Envoyer(0, 8);
        EXPECT_TRUE(TournerJusqua([&] { return sessions.contains(8u); }));
        EXPECT_FALSE(lent.Ferme());
        lent.Envoyer(1, 5);
        QCoreApplication::processEvents();
        lent.Envoyer(5, 8);
        EXPECT_TRUE(TournerJusqua([&] { return sessions.contains(7u); }));
        EXPECT_EQ(sessions, (QList<uint32_t>{8u, 7u}));

        TPairEssai muet(message, 9);
        EXPECT_TRUE(TournerJusqua([&] { return muet.Ferme(); }));
        EXPECT_FALSE(sessions.contains(9u));
    }
    CesserReceptionMessageInterProcessus(message);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageInterProcessus, MemeNombreDansDeuxProcessusQuelleQueSoitLaCasse) {
    TMessagesEssai essai;
    const QString fichier = essai.Chemin(QStringLiteral("nombre"));
    uint32_t code = 1;
    ASSERT_TRUE(ExecuterProcessusEtAttendre(
        essai.Aide, QStringLiteral("nombre /opt/orlek/prog.exe ") + fichier, QString(), QString(),
        true, 1, true, nullptr, code, TPtr<IAttente>(), 10000));
    ASSERT_EQ(code, 0u);
    QFile lu(fichier);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    const uint32_t nombre =
        MessageInterProcessus(QStringLiteral("/OPT/Orlek/PROG.EXE"), OIP_ArretDemande);
    EXPECT_EQ(lu.readAll().toUInt(), nombre);
    EXPECT_NE(MessageInterProcessus(QStringLiteral("/opt/orlek/autre.exe"), OIP_ArretDemande),
              nombre);
}

TEST(MessageInterProcessus, LeProgrammeQuiEcouteSArreteALaDiffusion) {
    TMessagesEssai essai;
    const TPtr<IHandle> aide = essai.LancerAide();
    // Another program's message is not its own.
    DiffuserMessageInterProcessus(MessageInterProcessus(QStringLiteral("/autre"), OIP_ArretDemande),
                                  true);
    EXPECT_EQ(TMessagesEssai::FinAide(aide, 300), -1);
    DiffuserMessageInterProcessus(MessageInterProcessus(essai.Aide.toLower(), OIP_ArretDemande),
                                  false);
    EXPECT_EQ(TMessagesEssai::FinAide(aide, 10000), 0);
}

TEST(MessageInterProcessus, DossierOuvertAuxAutresRefuse) {
    TMessagesEssai essai;
    ASSERT_TRUE(QDir().mkpath(essai.Chemin(QStringLiteral("Orlek/Messages"))));
    ::chmod(QFile::encodeName(essai.Chemin(QStringLiteral("Orlek"))).constData(), 0700);
    ::chmod(QFile::encodeName(essai.Chemin(QStringLiteral("Orlek/Messages"))).constData(), 0755);
    EXPECT_THROW(DossierMessagesInterProcessus(), Exception);
    EXPECT_THROW(DiffuserMessageInterProcessus(1, false), Exception);
}

TEST(ApplicationFermetureApplicationSoeurs, RechercheSeuleEtFermeture) {
    TMessagesEssai essai;
    const TPtr<IHandle> aide = essai.LancerAide();
    {
        TApplicationFermetureApplicationSoeurs recherche(essai.Aide.toUpper(),
                                                         {QStringLiteral("RechercherUniquement")});
        recherche.Execute();
        EXPECT_EQ(CodeSortie(), 2);
        EXPECT_EQ(TMessagesEssai::FinAide(aide, 200), -1);
    }
    TApplicationFermetureApplicationSoeurs fermeture(essai.Aide, {});
    fermeture.Execute();
    EXPECT_EQ(CodeSortie(), 1);
    // It ended on its stop message (0), not killed.
    EXPECT_EQ(TMessagesEssai::FinAide(aide, 2000), 0);
    EXPECT_TRUE(TApplicationFermetureApplicationSoeurs::ProcessusExecutant(essai.Aide).isEmpty());
}

// A sibling whose program file was removed since it started is still found, under any
// spelling of the path; without a descriptor to watch it, it is still killed after the delay.
TEST(ApplicationFermetureApplicationSoeurs, ProgrammeRemplaceEtSansPidfd) {
    TMessagesEssai essai;
    const TPtr<IHandle> aide = essai.LancerAide();
    ASSERT_TRUE(QFile::remove(essai.Aide));
    const QString chemins[] = {essai.Aide, essai.Aide.toUpper(),
                               QDir::current().relativeFilePath(essai.Aide)};
    QList<pid_t> trouves;
    for (const QString &chemin : chemins) {
        trouves = TApplicationFermetureApplicationSoeurs::ProcessusExecutant(chemin);
        EXPECT_EQ(trouves.size(), 1) << chemin.toStdString();
    }
    ASSERT_EQ(trouves.size(), 1);

    rlimit avant{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &avant), 0);
    const int libre = ::dup(0);
    ASSERT_GE(libre, 0);
    ::close(libre);
    rlimit limite = avant;
    limite.rlim_cur = rlim_t(libre);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limite), 0);
    TApplicationFermetureApplicationSoeurs::AttendreOuTuer(trouves[0], essai.Aide, 200);
    ::setrlimit(RLIMIT_NOFILE, &avant);
    EXPECT_EQ(TMessagesEssai::FinAide(aide, 2000), 128 + SIGKILL);
}
