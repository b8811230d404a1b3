#pragma once

#include "core/application/ApplicationOrlek.h"

#include <QList>
#include <QString>
#include <sys/types.h>

// The program without windows that ends the other processes running one executable: each is
// sent the stop message of that path (to all sessions) and given 10 seconds to end, then
// killed (1460 recorded as its exit code). With "RechercherUniquement" among the options it
// only looks. Exit code 2 when processes were found in that mode, 1 otherwise. Only the
// user's own processes can be read and reached.
class TApplicationFermetureApplicationSoeurs : public TApplicationOrlekSansFenetre {
public:
    TApplicationFermetureApplicationSoeurs(
        const QString &AExecutable, const QStringList &AOptions,
        const TPtr<IInformationApplication> &AInformation = nullptr,
        const TPtr<IContexteExecution> &AContexte = nullptr);
    void Run() override;

    // The processes but this one whose executable is AChemin (made absolute), compared
    // without regard to case; a process whose program file was replaced since counts.
    static QList<pid_t> ProcessusExecutant(const QString &AChemin);
    // Waits up to ADelaiMs for the process running AChemin to end, then kills it (SIGKILL).
    static void AttendreOuTuer(pid_t APid, const QString &AChemin, int ADelaiMs);

private:
    QString FExecutable;
    bool FRechercherUniquement;
};
