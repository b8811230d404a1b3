#pragma once

#include "data/fichier/FichierReseau.h"

#include "core/serialisation/FluxFichier.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A file's bytes; empty when it cannot be read.
inline QByteArray LireFichier(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ANom holds AOctets, and nothing else.
inline bool EcrireFichier(const QString &ANom, const QByteArray &AOctets) {
    QFile f(ANom);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AOctets) == AOctets.size();
}

// Whether this process could open the file in AMode beside its holders.
inline bool Ouvre(const QString &ANom, uint8_t AMode) {
    try {
        TFichierReseau f(ANom, AMode);
        return true;
    } catch (const EFOpenError &) {
        return false;
    }
}

// Whether another process could open the file in AMode: its own open file description.
inline bool OuvreDansUnAutreProcessus(const QString &ANom, uint8_t AMode) {
    const QByteArray chemin = QFile::encodeName(ANom);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool ecriture = AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
        const int fd = ::open(chemin.constData(), ecriture ? O_RDWR : O_RDONLY);
        ::_exit(fd >= 0 && TFichierReseau::PoserVerrous(fd, AMode) ? 0 : 1);
    }
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// Another process holding a file in AMode, for the life of the object.
class TVerrouAutreProcessus {
public:
    explicit TVerrouAutreProcessus(const QString &ANom, uint8_t AMode = GOF_LectureEcriture) {
        if (::pipe(FPret) != 0 || ::pipe(FFin) != 0) return;
        const QByteArray chemin = QFile::encodeName(ANom);
        FPid = ::fork();
        if (FPid == 0) {
            // Its own copy of the write end would keep the wait below from ever ending.
            ::close(FFin[1]);
            ::close(FPret[0]);
            const int fd = ::open(chemin.constData(), O_RDWR);
            const char ok = fd >= 0 && TFichierReseau::PoserVerrous(fd, AMode) ? 1 : 0;
            (void)!::write(FPret[1], &ok, 1);
            char c;
            (void)!::read(FFin[0], &c, 1);
            ::_exit(0);
        }
        ::close(FPret[1]);
        ::close(FFin[0]);
        char ok = 0;
        FTenu = ::read(FPret[0], &ok, 1) == 1 && ok == 1;
    }
    ~TVerrouAutreProcessus() {
        if (FPid <= 0) return;
        ::close(FFin[1]);
        ::close(FPret[0]);
        int etat = 0;
        ::waitpid(FPid, &etat, 0);
    }
    TVerrouAutreProcessus(const TVerrouAutreProcessus &) = delete;
    TVerrouAutreProcessus &operator=(const TVerrouAutreProcessus &) = delete;
    bool Tenu() const { return FTenu; }

private:
    int FPret[2] = {-1, -1}, FFin[2] = {-1, -1};
    pid_t FPid = -1;
    bool FTenu = false;
};

// The file's identity (device, inode); {0, 0} when it has none.
inline std::pair<uint64_t, uint64_t> Identite(const QString &ANom) {
    struct stat etat {};
    if (::stat(QFile::encodeName(ANom).constData(), &etat) != 0) return {0, 0};
    return {uint64_t(etat.st_dev), uint64_t(etat.st_ino)};
}
