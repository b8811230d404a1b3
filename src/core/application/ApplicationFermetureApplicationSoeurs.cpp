#include "core/application/ApplicationFermetureApplicationSoeurs.h"

#include "core/application/MessageInterProcessus.h"
#include "core/socle/Locale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int DelaiFinMs = 10000;

// The program a process runs; a program file replaced or removed since it started reads
// "<path> (deleted)".
QString ExecutableDe(pid_t APid) {
    char tampon[4096];
    const QByteArray lien = "/proc/" + QByteArray::number(APid) + "/exe";
    const ssize_t n = ::readlink(lien.constData(), tampon, sizeof tampon);
    if (n <= 0 || size_t(n) >= sizeof tampon) return {};
    QByteArray chemin(tampon, int(n));
    if (chemin.endsWith(" (deleted)")) chemin.chop(int(sizeof " (deleted)") - 1);
    return QFile::decodeName(chemin);
}

// The searched path as /proc tells the programs: absolute, upper-cased.
QString Cherche(const QString &AChemin) {
    return Majuscules(QDir::cleanPath(QFileInfo(AChemin).absoluteFilePath()));
}

bool ExecuteLeProgramme(pid_t APid, const QString &ACherche) {
    const QString executable = ExecutableDe(APid);
    return !executable.isEmpty() && Majuscules(executable) == ACherche;
}

} // namespace

void TApplicationFermetureApplicationSoeurs::AttendreOuTuer(pid_t APid, const QString &AChemin,
                                                            int ADelaiMs) {
    // A pidfd names the process for good, so that a reused number is never killed.
    const int fd = int(::syscall(SYS_pidfd_open, APid, 0));
    if (fd >= 0) {
        pollfd attente{fd, POLLIN, 0};
        if (::poll(&attente, 1, ADelaiMs) != 1)
            ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
        ::close(fd);
        return;
    }
    if (errno == ESRCH) return; // ended already
    // No pidfd to be had: the number is watched while it still runs the program.
    const QString cherche = Cherche(AChemin);
    for (int passe = 0; passe < ADelaiMs; passe += 50) {
        if (!ExecuteLeProgramme(APid, cherche)) return;
        ::usleep(50000);
    }
    if (ExecuteLeProgramme(APid, cherche)) ::kill(APid, SIGKILL);
}

TApplicationFermetureApplicationSoeurs::TApplicationFermetureApplicationSoeurs(
    const QString &AExecutable, const QStringList &AOptions,
    const TPtr<IInformationApplication> &AInformation, const TPtr<IContexteExecution> &AContexte)
    : TApplicationOrlekSansFenetre(AInformation, AContexte), FExecutable(AExecutable),
      FRechercherUniquement(
          AOptions.contains(QStringLiteral("RechercherUniquement"), Qt::CaseInsensitive)) {}

QList<pid_t> TApplicationFermetureApplicationSoeurs::ProcessusExecutant(const QString &AChemin) {
    QList<pid_t> resultat;
    const QString cherche = Cherche(AChemin);
    const pid_t propre = ::getpid();
    for (const QString &nom :
         QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const pid_t pid = pid_t(nom.toInt(&ok));
        if (!ok || pid == propre) continue;
        if (ExecuteLeProgramme(pid, cherche)) resultat.append(pid);
    }
    return resultat;
}

void TApplicationFermetureApplicationSoeurs::Run() {
    const QList<pid_t> processus = ProcessusExecutant(FExecutable);
    if (!processus.isEmpty() && FRechercherUniquement) {
        DefinirCodeSortie(2);
        return;
    }
    DefinirCodeSortie(1);
    if (processus.isEmpty()) return;
    const uint32_t message = MessageInterProcessus(FExecutable, OIP_ArretDemande);
    for (const pid_t pid : processus) {
        DiffuserMessageInterProcessus(message, false);
        AttendreOuTuer(pid, FExecutable, DelaiFinMs);
    }
}
