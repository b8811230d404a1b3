#pragma once

#include "data/fichier/FichierReseau.h"

#include "core/serialisation/FluxFichier.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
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
