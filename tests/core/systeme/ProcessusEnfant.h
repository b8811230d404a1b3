#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdlib>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// A test that needs other processes runs this test program again, restricted to itself, as
// its children: the child finds its role in TAV_ROLE_ENFANT and ends with _Exit, its status
// telling the parent how it went.

inline QString RoleEnfant() { return qEnvironmentVariable("TAV_ROLE_ENFANT"); }

// The child running the test ATest ("Suite.Nom") with the role ARole; -1 when it cannot start.
inline pid_t LancerEnfant(const char *ATest, const QString &ARole) {
    const QByteArray filtre = QByteArray("--gtest_filter=") + ATest;
    const QByteArray role = "TAV_ROLE_ENFANT=" + ARole.toUtf8();
    QList<char *> environnement;
    for (char **e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("TAV_ROLE_ENFANT=")) environnement.append(*e);
    environnement.append(const_cast<char *>(role.constData()));
    environnement.append(nullptr);
    char programme[] = "/proc/self/exe";
    char *arguments[] = {programme, const_cast<char *>(filtre.constData()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, programme, nullptr, nullptr, arguments, environnement.data()) != 0)
        return -1;
    return pid;
}

// The child's exit code, or 1000 + the signal that ended it.
inline int AttendreEnfant(pid_t APid) {
    int statut = 0;
    if (waitpid(APid, &statut, 0) != APid) return -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 1000 + WTERMSIG(statut);
}
