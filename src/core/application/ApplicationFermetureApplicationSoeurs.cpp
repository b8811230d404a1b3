#include "core/application/ApplicationFermetureApplicationSoeurs.h"

#include "core/application/MessageInterProcessus.h"
#include "core/socle/Locale.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int DelaiFinMs = 10000;

QString ExecutableDe(pid_t APid) {
    char tampon[4096];
    const QByteArray lien = "/proc/" + QByteArray::number(APid) + "/exe";
    const ssize_t n = ::readlink(lien.constData(), tampon, sizeof tampon);
    return n > 0 && size_t(n) < sizeof tampon ? QFile::decodeName(QByteArray(tampon, int(n))) : QString();
}

// Waits for the process to end, or kills it; a pidfd names the process for good, so that a
// reused number is never killed.
void AttendreOuTuer(pid_t APid) {
    const int fd = int(::syscall(SYS_pidfd_open, APid, 0));
    if (fd < 0) return; // ended already
    pollfd attente{fd, POLLIN, 0};
    if (::poll(&attente, 1, DelaiFinMs) != 1) ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
    ::close(fd);
}

} // namespace

TApplicationFermetureApplicationSoeurs::TApplicationFermetureApplicationSoeurs(
    const QString &AExecutable, const QStringList &AOptions,
    const TPtr<IInformationApplication> &AInformation, const TPtr<IContexteExecution> &AContexte)
    : TApplicationOrlekSansFenetre(AInformation, AContexte), FExecutable(AExecutable),
      FRechercherUniquement(AOptions.contains(QStringLiteral("RechercherUniquement"), Qt::CaseInsensitive)) {}

QList<pid_t> TApplicationFermetureApplicationSoeurs::ProcessusExecutant(const QString &AChemin) {
    QList<pid_t> resultat;
    const QString cherche = Majuscules(AChemin);
    const pid_t propre = ::getpid();
    for (const QString &nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const pid_t pid = pid_t(nom.toInt(&ok));
        if (!ok || pid == propre) continue;
        const QString executable = ExecutableDe(pid);
        if (!executable.isEmpty() && Majuscules(executable) == cherche) resultat.append(pid);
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
        AttendreOuTuer(pid);
    }
}
