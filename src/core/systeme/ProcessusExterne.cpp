#include "core/systeme/ProcessusExterne.h"

#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/pidfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

// A regular file with the execute right: stat, not QFileInfo, so that the answer is the one
// posix_spawn will meet.
bool EstExecutable(const QByteArray &AChemin) {
    struct stat etat {};
    return ::stat(AChemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode) &&
           ::access(AChemin.constData(), X_OK) == 0;
}

// "scheme:..." with a scheme of two letters or more (one letter would be a drive).
bool EstAdresse(const QString &AFichier) {
    const QUrl url(AFichier, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1;
}

// The program a name designates: the name itself when it holds a "/", else the first
// executable of that name on the absolute folders of PATH (a relative entry would depend on
// the working folder). Empty when it is no executable; an address is never a program.
QByteArray ProgrammeExecutable(const QString &AFichier, const QString &ADossier) {
    if (AFichier.isEmpty() || EstAdresse(AFichier)) return {};
    if (AFichier.contains(QLatin1Char('/'))) {
        QString chemin = AFichier;
        if (QDir::isRelativePath(chemin) && !ADossier.isEmpty())
            chemin = QDir(ADossier).filePath(chemin);
        const QByteArray local = QFile::encodeName(chemin);
        return EstExecutable(local) ? local : QByteArray();
    }
    for (const QString &dossier :
         qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(dossier)) continue;
        const QByteArray candidat = QFile::encodeName(QDir(dossier).filePath(AFichier));
        if (EstExecutable(candidat)) return candidat;
    }
    return {};
}

QByteArray TrouverSurPath(const char *ANom) {
    return ProgrammeExecutable(QString::fromLatin1(ANom), QString());
}

[[noreturn]] void LeverEchecLancement(const QString &AFichier, int ACode) {
    throw Exception(
        Format(ChargerChaineRessourceTraduite(ProcessusExterne_RS_ImpossibleDeLancer_SDS), AFichier,
               int32_t(ACode), TexteErreurSysteme(uint32_t(ACode))));
}

// posix_spawn with a working folder: the child's chdir is a file action (glibc 2.29).
int Lancer(const QByteArray &AProgramme, const QList<QByteArray> &AArguments,
           const QString &ADossier, pid_t &APid) {
    QList<char *> arguments;
    for (const QByteArray &a : AArguments) arguments.append(const_cast<char *>(a.constData()));
    arguments.append(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray dossier = QFile::encodeName(ADossier);
    if (!ADossier.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, dossier.constData());
    const int erreur =
        posix_spawn(&APid, AProgramme.constData(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return erreur;
}

} // namespace

QStringList DecouperLigneDeCommande(const QString &AParametres) {
    QStringList resultat;
    QString courant;
    bool dansArgument = false;
    bool entreGuillemets = false;
    const qsizetype n = AParametres.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = AParametres.at(i);
        if (!entreGuillemets && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (dansArgument) resultat.append(courant);
            courant.clear();
            dansArgument = false;
            ++i;
            continue;
        }
        dansArgument = true;
        if (c == QLatin1Char('\\')) {
            qsizetype barres = 0;
            while (i < n && AParametres.at(i) == QLatin1Char('\\')) ++barres, ++i;
            if (i < n && AParametres.at(i) == QLatin1Char('"')) {
                courant.append(QString(barres / 2, QLatin1Char('\\')));
                if (barres % 2 == 1) {
                    courant.append(QLatin1Char('"'));
                    ++i;
                }
            } else {
                courant.append(QString(barres, QLatin1Char('\\')));
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (entreGuillemets && i + 1 < n && AParametres.at(i + 1) == QLatin1Char('"')) {
                courant.append(QLatin1Char('"'));
                i += 2;
                continue;
            }
            entreGuillemets = !entreGuillemets;
            ++i;
            continue;
        }
        courant.append(c);
        ++i;
    }
    if (dansArgument) resultat.append(courant);
    return resultat;
}

bool ExecuterProcessusExterne(const QString &AFichier, const QString &AParametres,
                              const QString &ADossier, const QString &AVerbe, bool AAvecParametres,
                              int32_t AAffichage, bool ALeverException, QObject *AFenetre) {
    return ExecuterProcessusExterneComplet(AFichier, AParametres, ADossier, AVerbe, AAvecParametres,
                                           AAffichage, ALeverException, AFenetre, TPtr<IHandle>());
}

namespace {

// ALancerProgramme: an executable file is run; otherwise every file, even one with the
// execute right (every file on some mounts), is only opened with the desktop's program.
bool Demarrer(const QString &AFichier, const QString &AParametres, const QString &ADossier,
              const QString &AVerbe, bool AAvecParametres, bool ALeverException,
              const TPtr<IHandle> &AProcessus, bool ALancerProgramme) {
    const QString verbe = AVerbe.toLower();
    QByteArray programme =
        ALancerProgramme ? ProgrammeExecutable(AFichier, ADossier) : QByteArray();
    QList<QByteArray> arguments;
    int erreur = 0;
    if (!programme.isEmpty()) {
        if (!verbe.isEmpty() && verbe != QLatin1String("open")) erreur = EINVAL;
        arguments.append(programme);
        if (AAvecParametres)
            for (const QString &p : DecouperLigneDeCommande(AParametres))
                arguments.append(p.toUtf8());
    } else if (AFichier.isEmpty()) {
        erreur = ENOENT;
    } else {
        const bool adresse = EstAdresse(AFichier);
        const QFileInfo info(QDir(ADossier).filePath(AFichier));
        const bool estDossier = !adresse && info.isDir();
        // A name that is no address must name something, as the shell refuses a missing file.
        if (!adresse && !info.exists()) erreur = ENOENT;
        if (!verbe.isEmpty() && verbe != QLatin1String("open") &&
            !(estDossier && verbe == QLatin1String("explore")))
            erreur = EINVAL;
        programme = TrouverSurPath("xdg-open");
        if (programme.isEmpty() && erreur == 0) erreur = ENOENT;
        arguments.append(programme);
        // A relative name starting with "-" would read as an option of the opener.
        QString cible = AFichier;
        if (cible.startsWith(QLatin1Char('-'))) cible.prepend(QLatin1String("./"));
        arguments.append(cible.toUtf8());
    }
    pid_t pid = -1;
    if (erreur == 0) erreur = Lancer(programme, arguments, ADossier, pid);
    if (erreur == 0) {
        const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
        if (AProcessus && pidfd >= 0) {
            AProcessus->SetHandle(THandle(pidfd));
        } else if (AProcessus) {
            // The holder could neither see the end nor stop the child: the start fails
            // without leaving it behind (still un-reaped, its pid cannot name another).
            erreur = errno;
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
        } else {
            if (pidfd >= 0) ::close(pidfd);
            std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        }
    }
    if (erreur != 0) {
        if (ALeverException) LeverEchecLancement(AFichier, erreur);
        return false;
    }
    return true;
}

} // namespace

bool ExecuterProcessusExterneComplet(const QString &AFichier, const QString &AParametres,
                                     const QString &ADossier, const QString &AVerbe,
                                     bool AAvecParametres, int32_t, bool ALeverException, QObject *,
                                     const TPtr<IHandle> &AProcessus) {
    // Parameters to pass or a process to hold mean a program to run; without either the
    // caller opens a document, a folder or an address.
    return Demarrer(AFichier, AParametres, ADossier, AVerbe, AAvecParametres, ALeverException,
                    AProcessus, AAvecParametres || AProcessus);
}

bool LireFinProcessus(const TPtr<IHandle> &AProcessus, uint32_t &ACode) {
    if (!AProcessus || AProcessus->GetHandle() == INVALID_HANDLE_VALUE) return false;
    siginfo_t info{};
    if (::waitid(idtype_t(P_PIDFD), id_t(AProcessus->GetHandle()), &info, WEXITED | WNOHANG) != 0)
        return false;
    if (info.si_pid == 0) return false;
    ACode = info.si_code == CLD_EXITED ? uint32_t(info.si_status) : 128u + uint32_t(info.si_status);
    return true;
}

void TuerProcessus(const TPtr<IHandle> &AProcessus) {
    if (!AProcessus || AProcessus->GetHandle() == INVALID_HANDLE_VALUE) return;
    const int fd = int(AProcessus->GetHandle());
    ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
    siginfo_t info{};
    ::waitid(idtype_t(P_PIDFD), id_t(fd), &info, WEXITED);
}

void AfficherDansExplorateur(const QString &AChemin) {
    const QFileInfo info(AChemin);
    const bool dossier = AChemin.endsWith(QLatin1Char('/')) || info.isDir();
    if (!dossier) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            QDBusMessage appel = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.FileManager1"),
                QStringLiteral("/org/freedesktop/FileManager1"),
                QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
            appel << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString()}
                  << QString();
            if (bus.call(appel, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage) return;
        }
        Demarrer(info.absolutePath(), QString(), QString(), QStringLiteral("open"), false, true,
                 TPtr<IHandle>(), false);
        return;
    }
    Demarrer(AChemin, QString(), QString(), QStringLiteral("explore"), false, true, TPtr<IHandle>(),
             false);
}

void OuvrirAdresse(const QString &AAdresse) {
    Demarrer(AAdresse, QString(), QString(), QStringLiteral("open"), false, true, TPtr<IHandle>(),
             false);
}
